// Laying out the tables of a font file.
#include "support/built_font.h"

namespace test {
namespace {

std::string Long(std::size_t value) {
    return Words({value >> 16, value});
}

std::string CmapTable(const std::vector<Subtable>& subtables) {
    std::string records = Words({0, subtables.size()});
    std::string data;
    for (const Subtable& subtable : subtables) {
        records += Words({subtable.platformId, subtable.encodingId}) +
                   Long(4 + 8 * subtables.size() + data.size());
        data += subtable.bytes;
    }
    return records + data;
}

}  // namespace

std::string Words(std::initializer_list<std::size_t> values) {
    std::string bytes;
    for (const std::size_t value : values)
        bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
    return bytes;
}

std::string Format4(const std::vector<Segment>& segments) {
    std::string ends, starts, deltas, offsets, glyphIds;
    for (const Segment& segment : segments) {
        const std::size_t toGlyphIds = 2 * segments.size() - offsets.size() + glyphIds.size();
        ends += Words({segment.end});
        starts += Words({segment.start});
        deltas += Words({segment.delta});
        offsets += Words({segment.glyphIds.empty() ? 0 : toGlyphIds});
        for (const std::size_t id : segment.glyphIds) glyphIds += Words({id});
    }
    const std::string arrays = ends + Words({0}) + starts + deltas + offsets + glyphIds;
    return Words({4, 14 + arrays.size(), 0, 2 * segments.size(), 0, 0, 0}) + arrays;
}

std::string SimpleGlyph(std::size_t mark) {
    return Words({1, 0, 0, 0, 0, mark});
}

std::string CompositeGlyph(const std::vector<std::size_t>& components) {
    const std::pair<std::size_t, std::size_t> forms[] = {{0x09, 6}, {0x40, 6}, {0x80, 10}, {0, 2}};
    std::string glyph = Words({0xFFFF, 0, 0, 0, 0});
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto [flags, rest] = forms[i % 4];
        glyph += Words({flags | (i + 1 < components.size() ? 0x20 : 0), components[i]}) +
                 std::string(rest, 0);
    }
    return glyph;
}

BuiltFont::BuiltFont() : cmap{{3, 1, Format4({{0x20, 0x7E, 0x10000 - 29}, {0xFFFF, 0xFFFF, 1}})}} {
    for (std::size_t id = 0; id < 100; ++id) glyphs.push_back(SimpleGlyph(id));
}

Tables BuiltFont::MakeTables() const {
    std::string glyf;
    std::string loca = longLocations ? Long(0) : Words({0});
    for (const std::string& glyph : glyphs) {
        glyf += glyph;
        loca += longLocations ? Long(glyf.size()) : Words({glyf.size() / 2});
    }
    return {{"head", std::string(50, 'h') + Words({longLocations, 0})},
            {"hhea", "hhea"},
            {"glyf", glyf},
            {"maxp", Words({1, 0, glyphs.size()})},
            {"loca", loca},
            {"cmap", CmapTable(cmap)},
            {"hmtx", "hm"}};
}

std::string BuiltFont::FileOf(const Tables& tables) {
    std::string directory;
    std::string data;
    for (const auto& [tag, bytes] : tables) {
        const std::size_t offset = 12 + 16 * tables.size() + data.size();
        directory.insert(0, tag + "SUM!" + Long(offset) + Long(bytes.size()));
        data += bytes + std::string(-bytes.size() % 4, 0);
    }
    return Words({1, 0, tables.size(), 0x1111, 0x2222, 0x3333}) + directory + data;
}

}  // namespace test
