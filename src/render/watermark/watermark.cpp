// Choosing between a TrueType and a bitmap soft font, and keeping track of those in the printer.
//
// The TrueType route sends the font's own outlines, once a job. It serves ASCII text in a font of
// modest size whose glyphs one-byte codes can name. The bitmap route serves everything else.
#include "render/watermark/watermark.h"

#include "plugin/core/sheets.h"
#include "plugin/core/system.h"
#include "render/watermark/bitmap_font.h"
#include "render/watermark/cmap_table.h"
#include "render/watermark/drawing.h"
#include "render/watermark/table_directory.h"
#include "render/watermark/truetype_glyphs.h"
#include "render/watermark/truetype_header.h"

namespace oem {
namespace {

// Draws the watermark of one page. DrawWatermark gathers geometry, screen font, font file and
// names into a Watermark, drops fonts in the printer that no longer fit, and picks a route. Each
// route downloads what the printer still lacks, turns the text into character codes and passes
// them to WriteWatermark. DeviceState carries the knowledge of what has been sent from one page to
// the next.
constexpr std::size_t kLargestTrueTypeFile = 1'000'000;

// What both routes work from.
struct Watermark {
    // Views and references only. What they point at belongs to DrawWatermark and its caller, and
    // must outlive both routes.
    const PrivateDevMode& devMode;
    WideView text;
    const WatermarkGeometry& geometry;
    const ScreenFont& font;
    FontReader file;
    const WatermarkFontRecord& record;
};

bool IsWatermarkTextWide(WideView text) {
    return std::any_of(text.begin(), text.end(), [](WCHAR c) { return c > 0x7F; });
}

bool IsRightToLeftInterface() {
    const WORD language = PRIMARYLANGID(GetUserDefaultUILanguage());
    return language == LANG_ARABIC || language == LANG_HEBREW;
}

std::optional<WatermarkFontRecord> MakeFontRecord(const FontReader& file, WideView faceName,
                                                  std::size_t textLength) {
    const auto ansiFaceName = WideToMultiByteAlloc(faceName, CP_ACP);
    if (!ansiFaceName) return std::nullopt;

    constexpr WORD kMostCharacters = 256;
    const WORD glyphCount = GetGlyphCount(file);
    WatermarkFontRecord record = {};
    // A glyph count below the text length, which includes an unknown count of 0, gives way to 256.
    // For a text of 5 characters, 0 glyphs give 256, 120 give 120 and 3000 give 256.
    record.charCount =
        textLength > glyphCount ? kMostCharacters : std::min(glyphCount, kMostCharacters);
    record.fontName.Append(ansiFaceName.view(), "CV_WM");
    BuildCharToGlyphMap(file, record);
    return record;
}

// A device reset can bring another watermark, which the fonts in the printer cannot spell.
void RemoveOutdatedFonts(PclXlStream& stream, DeviceState& state, const Watermark& mark) {
    SoftFontSource& source = state.softFontSource;
    // Font name, text and style together identify what the printer holds. If one differs, both
    // kinds of font go.
    if (source.fontName.view() == mark.record.fontName.view() &&
        FieldView(source.text) == mark.text && source.style == mark.devMode.watermarkStyle) {
        return;
    }

    // The fonts were downloaded under the old name, so they must be removed before source.fontName
    // is overwritten below.
    if (state.ttFontSent) OpRemoveFont(stream, source.fontName.view());
    for (std::size_t slot = 0; slot < kBitmapFontSlotCount; ++slot) {
        // A slot without glyphs gets no removal command.
        if (state.bitmapFontSlots[slot].empty()) continue;
        OpRemoveFont(stream, GetBitmapFontName(source.fontName, slot).view());
    }
    state.ttFontSent = false;
    state.bitmapFontSlots = {};
    source.fontName = mark.record.fontName;
    source.style = mark.devMode.watermarkStyle;
    CopyToField(source.text, mark.text);
}

bool SuitsTrueTypeRoute(const Watermark& mark) {
    // The order matters: the glyph checks take ASCII text, and the size limit spares a large file
    // the table and glyph walks. DownloadWatermarkGlyphs relies on the last test having passed.
    return !IsWatermarkTextWide(mark.text) && mark.file.size() <= kLargestTrueTypeFile &&
           HasDownloadableTables(mark.file) &&
           CodesNameTheRightGlyphs(mark.file, mark.record, mark.text) &&
           HasDownloadableGlyphs(mark.file, mark.record, mark.text);
}

std::optional<TextLayout> LayOut(const Watermark& mark, WideView text) {
    const auto metrics = mark.font.Measure(text);
    if (!metrics) return std::nullopt;
    return LayOutText(*metrics, mark.geometry);
}

bool DownloadTrueTypeFont(PclXlStream& stream, DeviceState& state, const Watermark& mark) {
    if (!DownloadTrueTypeFontHeader(stream, mark.file, mark.record)) return false;
    DownloadWatermarkGlyphs(stream, mark.file, mark.record, mark.text);
    // The codes are stored with the state because later pages skip this download and still need
    // them.
    for (std::size_t c = 0; c < state.codeTable.size(); ++c) {
        state.codeTable[c] = CodeOf(mark.record, static_cast<WCHAR>(c));
    }
    // Set only after header and glyphs are both out, so a header that failed is tried again on the
    // next page.
    state.ttFontSent = true;
    return true;
}

bool DrawWithTrueType(PclXlStream& stream, DeviceState& state, const Watermark& mark) {
    if (!state.ttFontSent && !DownloadTrueTypeFont(stream, state, mark)) return false;

    CodedText coded = {FontTechnology::TrueType, mark.record.fontName, {}};
    for (std::size_t i = 0; i < mark.text.size(); ++i) {
        // The text is ASCII on this route, so the narrowing to a byte loses nothing.
        coded.codes[i] = state.codeTable[static_cast<BYTE>(mark.text[i])];
    }
    const auto layout = LayOut(mark, mark.text);
    // Called even without a layout, and the return value then reports that no text was drawn.
    WriteWatermark(stream, mark.devMode, mark.geometry, coded, layout);
    return layout.has_value();
}

bool DrawWithBitmaps(PclXlStream& stream, DeviceState& state, const Watermark& mark) {
    // One element longer than the longest text and zeroed, so the copy stays terminated and
    // FieldView finds its end.
    WCHAR ordered[kMaxWatermarkLength + 1] = {};
    CopyToField(ordered, mark.text);

    // Characters are drawn from the left. ASCII reads that way under any interface.
    if (IsWatermarkTextWide(mark.text) && IsRightToLeftInterface()) {
        // Only the text is reversed. The terminator after it stays in place.
        std::reverse(ordered, ordered + mark.text.size());
    }
    const WideView text = FieldView(ordered);

    // One layout decides both what is sent and what is drawn.
    const auto layout = LayOut(mark, text);
    // Comes before the download and the font name below, which both depend on the slot in use.
    ChooseBitmapFontSlot(stream, state, mark.record.fontName, mark.geometry);
    DownloadWatermarkBitmapFont(stream, state, mark.record, mark.font, text,
                                layout.value_or(TextLayout{}));

    CodedText coded = {
        FontTechnology::Bitmap, GetBitmapFontName(mark.record.fontName, state.bitmapFontSlot), {}};
    const BitmapFontSlot& slot = state.bitmapFontSlots[state.bitmapFontSlot];
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character's code is its position in the text as drawn, not its letter: the third
        // character has code 2. Repeated letters therefore have different codes.
        if (slot.glyphs[i] == GlyphState::Sent) coded.codes[i] = static_cast<BYTE>(i);
    }
    WriteWatermark(stream, mark.devMode, mark.geometry, coded, layout);
    return layout.has_value();
}

}  // namespace

bool IsWatermarkDue(const DeviceState& state, const PrivateDevMode& devMode) {
    const PageInfo& page = state.pageInfo;
    // A lastPage of 0 means no watermark whatever the page number. Otherwise the last page itself
    // is included.
    return devMode.watermarkOn == 1 && state.jobDatatype == JobDatatype::NotRaw &&
           page.orientation != 0 && page.lastPage != 0 && page.pageNumber <= page.lastPage;
}

bool DrawWatermark(PclXlStream& stream, DeviceState& state, const PrivateDevMode& devMode) {
    const DEVOBJ& device = *stream.device;
    if (device.pPublicDM == nullptr) return false;
    const auto geometry = GetWatermarkGeometry(state.pageInfo, devMode, *device.pPublicDM,
                                               GetEffectivePagesPerSheet(device, state, devMode));
    if (!geometry) return false;

    // One less than LF_FACESIZE leaves room for the terminating null: 31 characters.
    const WideView faceName = Head(FieldView(devMode.watermarkFaceName), LF_FACESIZE - 1);
    const ScreenFont font(faceName, devMode.watermarkStyle, *geometry);
    if (!font) return false;
    const auto block = font.ReadFile();
    if (!block) return false;

    // The reader looks into the block, so the block has to stay alive until the drawing is done.
    const FontReader file(block.items());
    const WideView text = Head(FieldView(devMode.watermarkText), kMaxWatermarkLength);
    const auto record = MakeFontRecord(file, faceName, text.size());
    if (!record) return false;

    const Watermark mark = {devMode, text, *geometry, font, file, *record};
    // The first step that can write to the stream, so the returns above leave it untouched. It
    // must come before the routes, which trust ttFontSent and the slots to describe this
    // watermark.
    RemoveOutdatedFonts(stream, state, mark);
    return SuitsTrueTypeRoute(mark) ? DrawWithTrueType(stream, state, mark)
                                    : DrawWithBitmaps(stream, state, mark);
}

}  // namespace oem
