// The slots of the bitmap fonts, and their download.
#include "render/watermark/bitmap_font.h"

namespace oem {
namespace {

// Keeps the watermark's bitmap fonts on the printer in step with the slots in DeviceState, so that
// a repeated watermark sends only what is lacking. ChooseBitmapFontSlot must run first: it leaves
// the slot's index and the hit flag in the state, and DownloadWatermarkBitmapFont reads both to
// decide whether a header must precede the glyphs. Each slot records, by position in the text,
// which glyphs have been dealt with.
void DownloadBitmapFontHeader(PclXlStream& stream, std::string_view name, WORD charCount) {
    const auto dpi = static_cast<WORD>(stream.device->pPublicDM->dmPrintQuality);
    BeginFontHeader(stream, name, FontTechnology::Bitmap, charCount);
    // The 4 is the size in bytes of what follows: two 16-bit resolutions, the same for both axes.
    PutFontHeaderData(stream, FontData().Tag("BR").U32(4).U16(dpi).U16(dpi).bytes());
    EndFontHeader(stream);
}

// False, with nothing written, for a glyph whose box is empty.
bool DownloadBitmapGlyph(PclXlStream& stream, const GlyphBitmap& glyph, WORD code) {
    if (!glyph.rows) return false;
    constexpr BYTE kFormat = 0;
    constexpr BYTE kClass = 0;
    const POINT origin = glyph.metrics.gmptGlyphOrigin;
    FontData header;
    header.U8(kFormat).U8(kClass).U16(static_cast<WORD>(origin.x)).U16(static_cast<WORD>(origin.y));
    // The width is that of the padded row, not of the black box, so that it agrees with the row
    // data: 4 bytes a row give 32 pixels.
    header.U16(glyph.rowBytes * 8).U16(glyph.metrics.gmBlackBoxY);
    PutCharacter(stream, code, header, glyph.rows.items());
    return true;
}

// The first position from `from` on that is on the image and has not been sent; else the length.
std::size_t FindMissing(const BitmapFontSlot& slot, const TextLayout& layout, std::size_t from) {
    // A Blank glyph counts as dealt with, so it is not rendered again for each page.
    while (from < layout.length &&
           (!layout.onImage[from] || slot.glyphs[from] != GlyphState::NotSent)) {
        ++from;
    }
    return from;
}

}  // namespace

SoftFontName GetBitmapFontName(const SoftFontName& fontName, std::size_t slot) {
    return SoftFontName::Of(fontName.view(), ' ', Decimal(static_cast<std::int64_t>(slot)));
}

void ChooseBitmapFontSlot(PclXlStream& stream, DeviceState& state, const SoftFontName& fontName,
                          const WatermarkGeometry& geometry) {
    const SHORT orientation = state.pageInfo.orientation;
    const auto matches = [&](const BitmapFontSlot& slot) {
        return slot.orientation == orientation && slot.angle == geometry.angle;
    };

    // Slots fill from the front, so an empty one ends the search. Then they are reused in turn.
    auto& slots = state.bitmapFontSlots;
    std::size_t index = 0;
    while (index < slots.size() && !slots[index].empty() && !matches(slots[index])) ++index;
    // With four slots and the last choice at 3, the next to be reused is (3 + 1) % 4 = 0.
    if (index == slots.size()) index = (state.bitmapFontSlot + 1) % slots.size();

    BitmapFontSlot& slot = slots[index];
    state.bitmapFontSlot = index;
    // The height is no part of the search: the same angle in another size takes over its old slot
    // instead of a second one.
    state.bitmapFontHit = matches(slot) && slot.fontHeight == geometry.fontHeight;
    if (state.bitmapFontHit) return;
    // The removal needs the name under which this slot's font was sent, and comes before the
    // record of it is overwritten.
    if (!slot.empty()) OpRemoveFont(stream, GetBitmapFontName(fontName, index).view());
    slot = {geometry.angle, orientation, geometry.fontHeight, {}};
}

void DownloadWatermarkBitmapFont(PclXlStream& stream, DeviceState& state,
                                 const WatermarkFontRecord& record, const ScreenFont& font,
                                 WideView text, const TextLayout& layout) {
    BitmapFontSlot& slot = state.bitmapFontSlots[state.bitmapFontSlot];
    std::size_t next = FindMissing(slot, layout, 0);
    // After a miss the work goes on even if no glyph is missing, because the new font still needs
    // its header.
    if (state.bitmapFontHit && next == layout.length) return;

    const SoftFontName name = GetBitmapFontName(record.fontName, state.bitmapFontSlot);
    if (!state.bitmapFontHit) DownloadBitmapFontHeader(stream, name.view(), record.charCount);
    OpBeginChar(stream, name.view());
    for (; next < layout.length; next = FindMissing(slot, layout, next + 1)) {
        const auto glyph = font.Render(text[next]);
        // The glyph keeps its NotSent state, so a later download tries it again. Leaving the loop,
        // not the function, lets OpEndChar close the sequence.
        if (!glyph) break;
        const bool sent = DownloadBitmapGlyph(stream, *glyph, static_cast<WORD>(next));
        slot.glyphs[next] = sent ? GlyphState::Sent : GlyphState::Blank;
    }
    OpEndChar(stream);
}

}  // namespace oem
