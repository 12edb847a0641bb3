// Locating glyphs, and the components of composite ones.
#include "render/watermark/glyf_table.h"

#include "render/watermark/table_directory.h"

namespace oem {
namespace {

// Finds the bytes of a glyph and steps through the parts of a composite one. GlyphTable keeps
// views of the font's tables and turns a glyph id into a range of "glyf" through two neighbouring
// "loca" entries. A ComponentReader built on such a range gives one component's glyph id per call
// of Next, until it returns nothing.
constexpr std::uint64_t kIndexToLocFormatOffset = 50;
constexpr std::uint64_t kGlyphHeaderSize = 10;

enum ComponentFlag : WORD {
    kArgumentsAreWords = 0x0001,
    kHasScale = 0x0008,
    kMoreComponents = 0x0020,
    kHasXAndYScale = 0x0040,
    kHasTwoByTwo = 0x0080,
};

// Flags and glyph id, two arguments, and a transform.
std::uint64_t ComponentSize(WORD flags) {
    // Word arguments with a single scale take 8 + 2 = 10 bytes. The transform flags are tested in
    // order, and the first one set decides.
    const std::uint64_t size = (flags & kArgumentsAreWords) != 0 ? 8 : 6;
    if ((flags & kHasScale) != 0) return size + 2;
    if ((flags & kHasXAndYScale) != 0) return size + 4;
    if ((flags & kHasTwoByTwo) != 0) return size + 8;
    return size;
}

}  // namespace

GlyphTable::GlyphTable(const FontReader& font) {
    const auto glyf = FindTable(font, "glyf");
    const auto loca = FindTable(font, "loca");
    const auto format = FindTable(font, "head").value_or(FontReader()).U16(kIndexToLocFormatOffset);
    // On return the views stay empty, so each later lookup finds nothing. "maxp" is only required
    // to exist.
    if (!glyf || !loca || !format || !FindTable(font, "maxp")) return;
    glyf_ = *glyf;
    loca_ = *loca;
    longLocations_ = *format != 0;
}

std::optional<DWORD> GlyphTable::Location(DWORD index) const {
    if (longLocations_) return loca_.U32(std::uint64_t{index} * 4);
    const auto half = loca_.U16(std::uint64_t{index} * 2);
    if (!half) return std::nullopt;
    // Short entries hold half the offset. Doubling may need more than 16 bits: 0xFFFF stands for
    // 131070.
    return DWORD{*half} * 2;
}

std::optional<FontReader> GlyphTable::FindGlyphData(WORD glyphId) const {
    const auto start = Location(glyphId);
    // A glyph ends where the next begins. Widened first, or glyph 65535 would wrap round to entry
    // 0.
    const auto end = Location(DWORD{glyphId} + 1);
    // Equal offsets pass and give an empty slice; an end before the start would wrap in the
    // subtraction.
    if (!start || !end || *end == 0 || *end < *start) return std::nullopt;
    return glyf_.Slice(*start, *end - *start);
}

ComponentReader::ComponentReader(const FontReader& glyph) {
    const auto contourCount = static_cast<SHORT>(glyph.U16(0).value_or(0));
    // A negative contour count marks a composite glyph. For others `rest_` stays empty, and Next
    // returns nothing at once.
    if (contourCount < 0) rest_ = glyph.From(kGlyphHeaderSize);
}

std::optional<WORD> ComponentReader::Next() {
    const WORD flags = rest_.U16(0).value_or(0);
    const auto glyphId = rest_.U16(2);
    // Without the flag for more components the rest is dropped, which makes the following call the
    // last.
    rest_ = (flags & kMoreComponents) != 0 ? rest_.From(ComponentSize(flags)) : FontReader();
    return glyphId;
}

}  // namespace oem
