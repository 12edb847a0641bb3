// The outlines of a TrueType font: "glyf", reached through "loca".
#pragma once

#include "render/watermark/font_reader.h"

namespace oem {

class GlyphTable {
public:
    // A font that lacks one of the tables has no glyphs.
    explicit GlyphTable(const FontReader& font);

    // A glyph without ink, such as the space, is found with no bytes.
    std::optional<FontReader> FindGlyphData(WORD glyphId) const;

    // The exception: one that precedes all outlines is not found.
    bool IsLeadingBlank(WORD glyphId) const { return Location(DWORD{glyphId} + 1) == 0U; }

private:
    std::optional<DWORD> Location(DWORD index) const;

    FontReader glyf_;
    FontReader loca_;
    bool longLocations_ = false;
};

// Steps through the components of a glyph. A simple glyph has none.
class ComponentReader {
public:
    explicit ComponentReader(const FontReader& glyph);

    // The glyph id of the next component.
    std::optional<WORD> Next();

private:
    FontReader rest_;
};

}  // namespace oem
