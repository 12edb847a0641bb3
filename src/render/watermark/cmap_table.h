// From characters to glyphs, through the format-4 subtables of "cmap".
#pragma once

#include "render/watermark/font_reader.h"
#include "render/watermark/soft_font.h"

namespace oem {

// Fills `charToGlyph` from the font's first format-4 subtable; without one, character c is glyph c.
// The printer's character codes come from this map. It is right for most fonts but not for all.
void BuildCharToGlyphMap(const FontReader& font, WatermarkFontRecord& record);

// Whether the one-byte code of each character of an ASCII text names the glyph that the font
// itself has for that character.
bool CodesNameTheRightGlyphs(const FontReader& font, const WatermarkFontRecord& record,
                             WideView text);

inline BYTE CodeOf(const WatermarkFontRecord& record, WCHAR character) {
    return static_cast<BYTE>(record.charToGlyph[static_cast<BYTE>(character)]);
}

}  // namespace oem
