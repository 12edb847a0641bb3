// The framing of font headers and characters.
#include "render/watermark/soft_font.h"

namespace oem {

// Sends a soft font in the order begin, header data, end, and then characters. PutFontHeaderData
// carries the header data, including the closing segment that EndFontHeader adds, and PutCharacter
// sends one glyph as a single counted block.
void BeginFontHeader(PclXlStream& stream, std::string_view name, FontTechnology technology,
                     WORD charCount) {
    constexpr BYTE kFormat = 0;
    constexpr BYTE kPortrait = 0;
    constexpr BYTE kVariety = 0;
    FontData header;
    header.U8(kFormat).U8(kPortrait).U16(SymbolSetOf(technology));
    header.U8(static_cast<BYTE>(technology)).U8(kVariety).U16(charCount);

    OpBeginFontHeader(stream, name, kFormat);
    PutFontHeaderData(stream, header.bytes());
}

void PutFontHeaderData(PclXlStream& stream, std::span<const BYTE> bytes) {
    // The body runs once even for an empty span, which sends one block of length 0. Each block's
    // length must fit 16 bits: 70000 bytes go out as 65535 and then 4465.
    do {
        const auto length = static_cast<WORD>(std::min<std::size_t>(bytes.size(), UINT16_MAX));
        OpReadFontHeader(stream, length);
        PutEmbeddedData(stream, bytes.first(length));
        bytes = bytes.subspan(length);
    } while (!bytes.empty());
}

void EndFontHeader(PclXlStream& stream) {
    constexpr WORD kEndSegment = 0xFFFF;
    // The temporary FontData lives until the call returns, so the span into it stays valid.
    PutFontHeaderData(stream, FontData().U16(kEndSegment).U32(0).bytes());
    OpEndFontHeader(stream);
}

void PutCharacter(PclXlStream& stream, WORD code, const FontData& header,
                  std::span<const BYTE> shape) {
    // The operator and the data length both carry this sum, so it must cover exactly the two raw
    // writes below.
    const auto size = static_cast<DWORD>(header.bytes().size() + shape.size());
    OpReadChar(stream, code, size);
    PutDataLength32(stream, size);
    PutRawBytes(stream, header.bytes());
    PutRawBytes(stream, shape);
}

}  // namespace oem
