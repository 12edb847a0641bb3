// The header of a TrueType soft font: the tables that the printer needs to scale and hint glyphs.
#pragma once

#include "render/watermark/font_reader.h"
#include "render/watermark/soft_font.h"

namespace oem {

// The font has each table that a printer requires, and none that we send comes twice.
bool HasDownloadableTables(const FontReader& font);

// For a font with such tables. False, with nothing written, when memory runs out.
bool DownloadTrueTypeFontHeader(PclXlStream& stream, const FontReader& font,
                                const WatermarkFontRecord& record);

}  // namespace oem
