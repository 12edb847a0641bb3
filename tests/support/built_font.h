// Small TrueType files, for the cases that no real font shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// 16-bit values, high byte first.
std::string Words(std::initializer_list<std::size_t> values);

struct Segment {
    std::size_t start, end, delta;
    std::vector<std::size_t> glyphIds = {};
};

std::string Format4(const std::vector<Segment>& segments);

struct Subtable {
    std::size_t platformId, encodingId;
    std::string bytes;
};

// A glyph of one contour, told from the others by its last two bytes.
std::string SimpleGlyph(std::size_t mark);

// Its component records take each of their four sizes in turn.
std::string CompositeGlyph(const std::vector<std::size_t>& components);

using Tables = std::vector<std::pair<std::string, std::string>>;

// By default a Unicode font in which "A" is glyph 36, and every glyph is simple.
struct BuiltFont {
    BuiltFont();

    Tables MakeTables() const;
    std::string File() const { return FileOf(MakeTables()); }

    // The tables lie in the given order, padded to 4 bytes; the directory lists them backwards.
    static std::string FileOf(const Tables& tables);

    std::vector<std::string> glyphs;
    std::vector<Subtable> cmap;
    bool longLocations = false;
};

}  // namespace test
