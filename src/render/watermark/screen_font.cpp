// The calls into GDI's font services.
#include "render/watermark/screen_font.h"

#include <utility>

namespace oem {
namespace {

// Creates the watermark's font through GDI and keeps it selected in the screen's device context,
// from which the font file, the measurements and the glyph bitmaps are read. DescribeFont turns
// the name, style and geometry into the request that the constructor passes on. The reading
// methods depend on that selection, so the object must test true before they are called.
LOGFONTW DescribeFont(WideView faceName, WatermarkStyle style, const WatermarkGeometry& geometry) {
    constexpr BYTE kTrueTypeRoman = 0x17;
    const bool both = style == WatermarkStyle::BoldItalic;
    const bool thai = PRIMARYLANGID(GetUserDefaultLangID()) == LANG_THAI;

    LOGFONTW font = {};
    // A negative height asks for the em; a positive one would be the height of the whole cell.
    font.lfHeight = -geometry.fontHeight;
    font.lfEscapement = font.lfOrientation = GetEscapement(geometry.angle);
    font.lfWeight = both || style == WatermarkStyle::Bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = both || style == WatermarkStyle::Italic;
    font.lfCharSet = thai ? THAI_CHARSET : DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfPitchAndFamily = kTrueTypeRoman;
    CopyToField(font.lfFaceName, faceName);
    return font;
}

// A bitmap character holds these in 16 bits each, the width rounded up to a multiple of 32.
bool FitsSoftFont(const GLYPHMETRICS& metrics) {
    // 65504 is the largest multiple of 32 that fits in 16 bits, and wider boxes would round up
    // past it.
    return metrics.gmBlackBoxX <= UINT16_MAX - 31 && metrics.gmBlackBoxY <= UINT16_MAX &&
           std::in_range<SHORT>(metrics.gmptGlyphOrigin.x) &&
           std::in_range<SHORT>(metrics.gmptGlyphOrigin.y);
}

}  // namespace

ScreenFont::ScreenFont(WideView faceName, WatermarkStyle style, const WatermarkGeometry& geometry)
    : screen_(GetDC(nullptr)) {
    // `replaced_` stays null on this and later failures, which is what makes the object test
    // false.
    if (!screen_) return;
    const LOGFONTW description = DescribeFont(faceName, style, geometry);
    font_.reset(CreateFontIndirectW(&description));
    if (font_) replaced_ = SelectObject(screen_.get(), font_.get());
}

// Runs before the members are destroyed, so the font is out of the context when `font_` deletes
// it. `font_` then goes before `screen_`, in reverse order of declaration.
ScreenFont::~ScreenFont() {
    if (replaced_ != nullptr) SelectObject(screen_.get(), replaced_);  // or ours cannot be deleted
}

LocalBlock<BYTE> ScreenFont::ReadFile() const {
    return QuerySizeFirst<BYTE>([this](BYTE* buffer, DWORD size, DWORD& needed) {
        // Table 0 at offset 0 stands for the whole file, and a null buffer asks for its length.
        const DWORD length = GetFontData(screen_.get(), 0, 0, buffer, size);
        if (length == GDI_ERROR) return false;
        needed = length;
        return true;
    });
}

std::optional<TextMetrics> ScreenFont::Measure(WideView text) const {
    TextMetrics metrics = {};
    metrics.length = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // First and last character are the same, so exactly one width is written.
        if (!GetCharWidth32W(screen_.get(), text[i], text[i], &metrics.widths[i])) {
            return std::nullopt;
        }
    }
    const auto length = static_cast<int>(text.size());
    if (!GetTextExtentPoint32W(screen_.get(), text.data(), length, &metrics.extent)) {
        return std::nullopt;
    }
    return metrics;
}

std::optional<GlyphBitmap> ScreenFont::Render(WCHAR character) const {
    const auto query = [&](GLYPHMETRICS& metrics, BYTE* buffer, DWORD size) {
        // Each FIXED holds its fraction first, so {0, 1} is one.
        static constexpr MAT2 kIdentity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        return GetGlyphOutlineW(screen_.get(), character, GGO_BITMAP, &metrics, size, buffer,
                                &kIdentity);
    };

    GlyphBitmap glyph = {};
    const DWORD size = query(glyph.metrics, nullptr, 0);
    // Checked before the sizes are multiplied: within these limits the raster stays below 2^32
    // bytes.
    if (size == GDI_ERROR || !FitsSoftFont(glyph.metrics)) return std::nullopt;
    // Rows are padded to 32 bits: 33 pixels take 8 bytes.
    glyph.rowBytes = (glyph.metrics.gmBlackBoxX + 31) / 32 * 4;
    const DWORD rasterSize = glyph.rowBytes * glyph.metrics.gmBlackBoxY;
    // An empty box is a success without rows, unlike the failures that return nothing.
    if (rasterSize == 0) return glyph;

    // GDI gives a blank a box of one pixel but no bytes, and fails when it is asked for them.
    glyph.rows = LocalBlock<BYTE>::Allocate(std::max(size, rasterSize));
    if (!glyph.rows) return std::nullopt;
    GLYPHMETRICS again;
    // The metrics of the first query are kept; this call is for the bits alone.
    if (size != 0 && query(again, glyph.rows.get(), size) == GDI_ERROR) return std::nullopt;
    // GDI may have asked for more than the rows take up.
    glyph.rows.Shrink(rasterSize);
    return glyph;
}

}  // namespace oem
