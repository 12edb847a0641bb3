// The characters of a TrueType soft font. A character's code is its glyph id.
#pragma once

#include "render/watermark/font_reader.h"
#include "render/watermark/soft_font.h"

namespace oem {

// The font has a glyph for each character of the ASCII `text`, and a printer can take them all.
bool HasDownloadableGlyphs(const FontReader& font, const WatermarkFontRecord& record,
                           WideView text);

// Sends the glyph of each character, repeats included.
void DownloadWatermarkGlyphs(PclXlStream& stream, const FontReader& font,
                             const WatermarkFontRecord& record, WideView text);

}  // namespace oem
