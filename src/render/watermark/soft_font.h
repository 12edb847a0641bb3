// What the two kinds of soft font have in common: a name, a character count and a header.
#pragma once

#include "pclxl/operators.h"
#include "plugin/core/device_state.h"

namespace oem {

// One for each drawing of the watermark.
struct WatermarkFontRecord {
    WORD charCount;  // at most 256
    SoftFontName fontName;
    std::array<WORD, 256> charToGlyph;
};

// A few bytes of font data, which are big-endian whatever the binding of the stream around them.
class FontData {
public:
    FontData& U8(DWORD value) {
        bytes_.Append(static_cast<char>(value));
        return *this;
    }
    FontData& U16(DWORD value) { return U8(value >> 8).U8(value); }
    FontData& U32(DWORD value) { return U16(value >> 16).U16(value); }
    FontData& Tag(std::string_view tag) {
        bytes_.Append(tag);
        return *this;
    }

    std::span<const BYTE> bytes() const { return BytesOf(bytes_.view()); }

private:
    TextBuffer<char, 160> bytes_;  // the longest is a directory of nine tables
};

enum class FontTechnology : BYTE { TrueType = 1, Bitmap = 254 };

// The symbol set that a font is downloaded with, and so must be selected with.
constexpr WORD SymbolSetOf(FontTechnology technology) {
    return technology == FontTechnology::TrueType ? 1 : 2;
}

// A font header is its start, its segments in any number of blocks, and its end.
void BeginFontHeader(PclXlStream& stream, std::string_view name, FontTechnology technology,
                     WORD charCount);
void PutFontHeaderData(PclXlStream& stream, std::span<const BYTE> bytes);
void EndFontHeader(PclXlStream& stream);

// One character: the header of its format, then its outline or its rows.
void PutCharacter(PclXlStream& stream, WORD code, const FontData& header,
                  std::span<const BYTE> shape);

}  // namespace oem
