// Reading "cmap" in place.
#include "render/watermark/cmap_table.h"

#include <numeric>

#include "render/watermark/table_directory.h"

namespace oem {
namespace {

// Turns characters into glyph ids by searching format-4 subtables directly in the font's bytes.
// FindEncoding walks the encoding records and wraps a matching subtable in a Format4Subtable,
// whose Find does the search. BuildCharToGlyphMap fills `charToGlyph` from the first such
// subtable. CodesNameTheRightGlyphs then holds those entries against a second lookup in the
// preferred subtable, so the map must be filled before it is called.
constexpr WORD kUnicodePlatform = 0;
constexpr WORD kWindowsPlatform = 3;
constexpr WORD kSymbolEncoding = 0;
constexpr WORD kUnicodeEncoding = 1;

// Where a symbol font keeps its characters.
constexpr WORD kSymbolBase = 0xF000;

class Format4Subtable {
public:
    // A stated length that runs past the data is replaced by all that is left. The word at offset
    // 6 is twice the number of segments.
    explicit Format4Subtable(const FontReader& start)
        : data_(start.Slice(0, start.U16(2).value_or(0)).value_or(start)),
          segmentCount_(data_.U16(6).value_or(0) / 2U) {
        // All four segment arrays must fit, or Find sees no segments at all: two segments need 16
        // + 2 * 2 * 4 = 32 bytes.
        if (data_.size() < ArrayOffset(kGlyphIds)) segmentCount_ = 0;
    }

    // The glyph of `code` in the first segment that holds it, if any. Of the codes and the bounds,
    // only the bits in `mask` are compared.
    std::optional<WORD> Find(WORD code, WORD mask = 0xFFFF) const {
        const auto masked = static_cast<WORD>(code & mask);
        for (std::uint64_t segment = 0; segment < segmentCount_; ++segment) {
            // Under the mask 0xFF a segment from 0xF020 to 0xF07E is compared as 0x20 to 0x7E.
            const auto start = static_cast<WORD>(Word(kStartCodes, segment) & mask);
            if (start > masked || masked > (Word(kEndCodes, segment) & mask)) continue;

            const WORD delta = Word(kDeltas, segment);
            const WORD rangeOffset = Word(kRangeOffsets, segment);
            // The sum wraps at 16 bits, which is how a delta goes down: 0x41 + 0xFFE3 gives glyph
            // 36. The unmasked code goes into it.
            if (rangeOffset == 0) return static_cast<WORD>(code + delta);
            // A range offset counts bytes from its own word. With three segments, offset 4 in
            // segment 1 leads to word 1 + 2 = 3, the first glyph id; a code two past the start
            // takes word 5.
            const WORD glyph = Word(kRangeOffsets, segment + rangeOffset / 2U + masked - start);
            // Glyph 0 means missing and must not be shifted by the delta. It is returned as a
            // found 0, so a caller's fallback for an absent code does not apply.
            return static_cast<WORD>(glyph != 0 ? glyph + delta : 0);
        }
        return std::nullopt;
    }

private:
    // The order is that of the arrays in the subtable; ArrayOffset multiplies by these values.
    enum Array : unsigned { kEndCodes, kStartCodes, kDeltas, kRangeOffsets, kGlyphIds };

    // A word of padding follows the end codes.
    std::uint64_t ArrayOffset(Array array) const {
        return array == kEndCodes ? 14 : 16 + 2 * segmentCount_ * array;
    }

    WORD Word(Array array, std::uint64_t index) const {
        return data_.U16(ArrayOffset(array) + 2 * index).value_or(0);
    }

    // Must stay ahead of `segmentCount_`, whose initializer reads it.
    FontReader data_;
    std::uint64_t segmentCount_;
};

struct Encoding {
    WORD platformId;
    WORD encodingId;
    Format4Subtable subtable;
};

// The first format-4 subtable whose ids are `wanted(platformId, encodingId)`.
template <class Predicate>
std::optional<Encoding> FindEncoding(const FontReader& cmap, Predicate wanted) {
    for (std::uint64_t index = 0; index < cmap.U16(2).value_or(0); ++index) {
        const FontReader record = cmap.From(4 + 8 * index);
        const auto platformId = record.U16(0);
        const auto encodingId = record.U16(2);
        const auto offset = record.U32(4);
        // A record cut off by the end of the table ends the search, as those after it lie further
        // out still.
        if (!platformId || !encodingId || !offset) break;

        const FontReader subtable = cmap.From(*offset);
        if (subtable.U16(0) == 4 && wanted(*platformId, *encodingId)) {
            return Encoding{*platformId, *encodingId, Format4Subtable(subtable)};
        }
    }
    return std::nullopt;
}

// The subtable that Windows draws with.
std::optional<Encoding> FindPreferredEncoding(const FontReader& cmap) {
    // Two passes, so that a Windows Unicode subtable wins even when a record of the second choice
    // precedes it.
    auto found = FindEncoding(cmap, [](WORD platformId, WORD encodingId) {
        return platformId == kWindowsPlatform && encodingId == kUnicodeEncoding;
    });
    if (found) return found;
    return FindEncoding(cmap, [](WORD platformId, WORD encodingId) {
        return platformId == kUnicodePlatform ||
               (platformId == kWindowsPlatform && encodingId == kSymbolEncoding);
    });
}

// 0 when the font has no glyph for the character.
WORD LookUpGlyph(const Encoding& encoding, WORD character) {
    if (encoding.platformId == kWindowsPlatform && encoding.encodingId == kSymbolEncoding) {
        // 'A' is tried as 0xF041 first, and as 0x41 if no segment holds that.
        if (const auto glyph = encoding.subtable.Find(kSymbolBase | character)) return *glyph;
    }
    return encoding.subtable.Find(character).value_or(0);
}

void BuildCmapFormat4Map(WatermarkFontRecord& record, const Format4Subtable& subtable,
                         bool symbolMode) {
    if (symbolMode) {
        for (WORD code = 0; code < 255; ++code) {
            record.charToGlyph[code] = subtable.Find(kSymbolBase | code, 0xFF).value_or(0);
        }
    } else {
        for (WORD code = 0; code < record.charCount; ++code) {
            // Codes outside all segments get glyph 32, while a 0 that Find returns is kept.
            record.charToGlyph[code] = subtable.Find(code).value_or(32);
        }
    }
}

FontReader FindCmap(const FontReader& font) {
    return FindTable(font, "cmap").value_or(FontReader());
}

}  // namespace

void BuildCharToGlyphMap(const FontReader& font, WatermarkFontRecord& record) {
    constexpr DWORD kPrintableAsciiCount = 95;
    // The identity map has to come first: it is what remains when no subtable is found.
    std::iota(record.charToGlyph.begin(), record.charToGlyph.begin() + record.charCount, WORD{0});
    const auto first = FindEncoding(FindCmap(font), [](WORD, WORD) { return true; });
    if (!first) return;
    // The encoding id decides without the platform id, so a first record with ids 0 and 3 is read
    // in symbol mode.
    BuildCmapFormat4Map(
        record, first->subtable,
        first->encodingId != kUnicodeEncoding || record.charCount < kPrintableAsciiCount);
}

bool CodesNameTheRightGlyphs(const FontReader& font, const WatermarkFontRecord& record,
                             WideView text) {
    const auto encoding = FindPreferredEncoding(FindCmap(font));
    return encoding && std::all_of(text.begin(), text.end(), [&](WCHAR character) {
               const WORD glyph = LookUpGlyph(*encoding, character);
               // CodeOf keeps the low byte, so glyph 300 becomes code 44 and fails here. Glyph ids
               // above 255 cannot pass.
               return glyph != 0 && glyph == CodeOf(record, character);
           });
}

}  // namespace oem
