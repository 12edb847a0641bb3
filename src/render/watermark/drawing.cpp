// The watermark's graphics state and its Text operators.
#include "render/watermark/drawing.h"

#include <utility>

#include "render/watermark/brush.h"

namespace oem {
namespace {

// Writes the watermark's text between a push and a pop of the graphics state, so that its angle,
// clip, brush and font do not reach what follows. WriteWatermark sets up that state and passes the
// layout to WriteText, which chooses between one operator for the whole string and one for each
// visible character.
void WriteCharAngle(PclXlStream& stream, FLOAT angle) {
    OpSetCharShear(stream, 0, 0);
    OpSetCharAngle(stream, angle);
}

// A point that 16 bits cannot hold leaves the cursor where the last character put it.
void MoveCursor(PclXlStream& stream, POINTL point) {
    if (!std::in_range<SHORT>(point.x) || !std::in_range<SHORT>(point.y)) return;
    OpSetCursor(stream, static_cast<SHORT>(point.x), static_cast<SHORT>(point.y));
}

void WriteWholeText(PclXlStream& stream, const CodedText& text, const TextLayout& layout) {
    std::array<BYTE, kMaxWatermarkLength> codes = {};
    // A character without a code is sent as 0, since codes and advances are matched by position.
    for (std::size_t i = 0; i < layout.length; ++i) codes[i] = text.codes[i].value_or(0);
    MoveCursor(stream, layout.start);
    OpTextXY(stream, {codes.data(), layout.length}, {layout.xAdvances.data(), layout.length},
             {layout.yAdvances.data(), layout.length});
}

void WriteEachCharacter(PclXlStream& stream, const CodedText& text, const TextLayout& layout) {
    for (std::size_t i = 0; i < layout.length; ++i) {
        // Pens are absolute positions, so leaving out a character does not shift those after it.
        if (!layout.onImage[i] || !text.codes[i]) continue;
        MoveCursor(stream, layout.pens[i]);
        OpText(stream, {&*text.codes[i], 1}, {&layout.xAdvances[i], 1});
    }
}

void WriteText(PclXlStream& stream, const CodedText& text, const TextLayout& layout) {
    // One value narrower than a SHORT: a start at -32768 already goes character by character. That
    // way, pens further along can still be reached when the start cannot.
    const auto inReach = [](LONG value) { return value >= -INT16_MAX && value <= INT16_MAX; };
    if (text.technology == FontTechnology::TrueType && inReach(layout.start.x) &&
        inReach(layout.start.y)) {
        WriteWholeText(stream, text, layout);
    } else {
        WriteEachCharacter(stream, text, layout);
    }
}

}  // namespace

void WriteWatermark(PclXlStream& stream, const PrivateDevMode& devMode,
                    const WatermarkGeometry& geometry, const CodedText& text,
                    const std::optional<TextLayout>& layout) {
    const bool bitmap = text.technology == FontTechnology::Bitmap;
    OpPushGS(stream);
    // Comes before the clip and the cursor, whose coordinates are meant for the page's default
    // matrix and not for one that the page content left behind.
    OpSetPageDefaultCTM(stream);
    OpSetCharScale(stream, 1, 1);
    OpSetCharBoldValue(stream, 0);
    if (bitmap) WriteCharAngle(stream, 0);  // GDI has turned the glyphs already
    OpSetClipRectangle(stream, geometry.clip, ClipRegion::Interior);
    // Outlines are turned by the printer, so here the real angle is sent, brought within the range
    // it accepts.
    if (!bitmap) WriteCharAngle(stream, GetDrawingAngle(geometry.angle));
    WriteWatermarkBrush(stream, devMode);
    OpSetFont(stream, text.fontName.view(), geometry.charSize, SymbolSetOf(text.technology));

    if (layout) WriteText(stream, text, *layout);

    WriteCharAngle(stream, 0);
    OpPopGS(stream);
}

}  // namespace oem
