// Finding tables by their tags.
#include "render/watermark/table_directory.h"

#include <bit>

#include "plugin/core/text.h"

namespace oem {
namespace {

// Reads the table directory at the front of a font file. GetTableCount limits the loops,
// GetTableRecord decodes one record and cuts its table out of the file, and the two searches go
// through those records by tag.
constexpr std::uint64_t kNumTablesOffset = 4;
constexpr std::uint64_t kFirstRecordOffset = 12;
constexpr std::uint64_t kRecordSize = 16;
constexpr std::uint64_t kNumGlyphsOffset = 4;

}  // namespace

bool TableRecord::Is(std::string_view name) const {
    return EqualsNoCase(FieldView(tag), name);
}

WORD GetTableCount(const FontReader& font) {
    // The claimed count is cut to the whole records that fit: a 60-byte file has room for (60 -
    // 12) / 16 = 3, whatever its header says.
    const std::uint64_t room = font.From(kFirstRecordOffset).size() / kRecordSize;
    return static_cast<WORD>(std::min<std::uint64_t>(font.U16(kNumTablesOffset).value_or(0), room));
}

std::optional<TableRecord> GetTableRecord(const FontReader& font, WORD index) {
    const FontReader record = font.From(kFirstRecordOffset + index * kRecordSize);
    const auto tag = record.U32(0);
    const auto checksum = record.U32(4);
    const auto offset = record.U32(8);
    const auto length = record.U32(12);
    if (!tag || !checksum || !offset || !length) return std::nullopt;

    const auto table = font.Slice(*offset, *length);
    if (!table) return std::nullopt;
    // The swap puts the tag's first letter at the lowest address, so that the array reads in file
    // order.
    return TableRecord{std::bit_cast<std::array<char, 4>>(SwapBytes32(*tag)), *checksum, *offset,
                       *table};
}

std::optional<FontReader> FindTable(const FontReader& font, std::string_view name) {
    // The test comes before the decrement, so record 0 is visited and a count of 0 ends the loop
    // at once.
    for (WORD index = GetTableCount(font); index-- > 0;) {
        const auto record = GetTableRecord(font, index);
        if (record && record->Is(name)) return record->table;
    }
    return std::nullopt;
}

WORD GetGlyphCount(const FontReader& font) {
    for (WORD index = 0; index < GetTableCount(font); ++index) {
        const auto record = GetTableRecord(font, index);
        // Stricter than Is: a mixed-case tag does not match. The first match decides, even if its
        // table is too short to hold the count, which gives 0.
        if (record && (FieldView(record->tag) == "maxp" || FieldView(record->tag) == "MAXP")) {
            return record->table.U16(kNumGlyphsOffset).value_or(0);
        }
    }
    return 0;
}

}  // namespace oem
