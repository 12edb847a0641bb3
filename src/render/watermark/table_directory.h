// The table directory of a TrueType file, and the glyph count of its "maxp".
#pragma once

#include <string_view>

#include "render/watermark/font_reader.h"

namespace oem {

struct TableRecord {
    std::array<char, 4> tag;
    DWORD checksum;
    DWORD offset;
    FontReader table;

    // Compares without regard to case.
    bool Is(std::string_view name) const;
};

// No more than the file has room for.
WORD GetTableCount(const FontReader& font);

// Nothing when the record, or the table that it points at, is not within the file.
std::optional<TableRecord> GetTableRecord(const FontReader& font, WORD index);

// Of several tables with one name, the last counts.
std::optional<FontReader> FindTable(const FontReader& font, std::string_view name);

// 0 when the font does not say.
WORD GetGlyphCount(const FontReader& font);

}  // namespace oem
