// Bitmap soft fonts: the watermark's text as GDI renders it, already turned. A character's code is
// its position in the text. Each angle needs a font of its own, and a device keeps four.
#pragma once

#include "render/watermark/screen_font.h"
#include "render/watermark/soft_font.h"

namespace oem {

SoftFontName GetBitmapFontName(const SoftFontName& fontName, std::size_t slot);

// Sets `bitmapFontSlot` and `bitmapFontHit` for the angle and the page's orientation. When that
// takes a slot in use, or the slot's glyphs have another size, its font is removed from the
// printer.
void ChooseBitmapFontSlot(PclXlStream& stream, DeviceState& state, const SoftFontName& fontName,
                          const WatermarkGeometry& geometry);

// Sends what the chosen slot still lacks: its header, and the glyphs that `layout` puts on the
// image. A glyph that GDI cannot render ends the download.
void DownloadWatermarkBitmapFont(PclXlStream& stream, DeviceState& state,
                                 const WatermarkFontRecord& record, const ScreenFont& font,
                                 WideView text, const TextLayout& layout);

}  // namespace oem
