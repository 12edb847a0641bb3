// The operators that put the watermark's text on the page, once its font is in the printer.
#pragma once

#include "render/watermark/geometry.h"
#include "render/watermark/soft_font.h"

namespace oem {

// The text in terms of a soft font.
struct CodedText {
    FontTechnology technology;
    SoftFontName fontName;
    std::array<std::optional<BYTE>, kMaxWatermarkLength> codes;  // none: not in the printer
};

// Draws inside a graphics state of its own. Without a layout, that state holds no text.
void WriteWatermark(PclXlStream& stream, const PrivateDevMode& devMode,
                    const WatermarkGeometry& geometry, const CodedText& text,
                    const std::optional<TextLayout>& layout);

}  // namespace oem
