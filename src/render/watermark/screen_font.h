// The watermark's GDI font, selected into the screen's device context: the source of the font
// file, the text's measurements and the glyph bitmaps.
#pragma once

#include "platform/handles.h"
#include "platform/local_block.h"
#include "render/watermark/geometry.h"

namespace oem {

// One bit a pixel, top row first, rows padded to 32 bits.
struct GlyphBitmap {
    GLYPHMETRICS metrics;
    DWORD rowBytes;
    LocalBlock<BYTE> rows;  // null for a glyph whose box is empty
};

class ScreenFont {
public:
    ScreenFont(WideView faceName, WatermarkStyle style, const WatermarkGeometry& geometry);
    ~ScreenFont();
    ScreenFont(const ScreenFont&) = delete;
    ScreenFont& operator=(const ScreenFont&) = delete;

    // False when GDI gave us no font; nothing else may then be called.
    explicit operator bool() const { return replaced_ != nullptr; }

    LocalBlock<BYTE> ReadFile() const;

    // `text` has at most kMaxWatermarkLength characters.
    std::optional<TextMetrics> Measure(WideView text) const;

    // Nothing when GDI fails, or the glyph is too large for a soft font.
    std::optional<GlyphBitmap> Render(WCHAR character) const;

private:
    UniqueScreenDC screen_;
    UniqueFont font_;
    HGDIOBJ replaced_ = nullptr;
};

}  // namespace oem
