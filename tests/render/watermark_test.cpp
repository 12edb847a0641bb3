// When the watermark is drawn, what is written for it, and the fonts that it keeps in the printer.
#include <bit>

#include "support/built_font.h"
#include "support/watermark_rig.h"
#include "system/font_files.h"

namespace test {
namespace {

// Upright text of 72 points whose characters are all 401 wide: two measure 802 by 600.
void UsePlainMetrics(WatermarkRig& rig) {
    rig.system.fonts.advance = 401;
    rig.system.fonts.file = BuiltFont().File();
    rig.devMode().watermarkSize = 72;
    rig.devMode().watermarkUseAngle = 1;
    rig.devMode().watermarkAngle = 90;
}

Lines From(const host::PrintedJob& page, const std::string& first) {
    const Lines all = Describe(page.operations);
    return {std::find(all.begin(), all.end(), first), all.end()};
}

// The half diagonal is 500.8 long and rises by 36.80 degrees: from (2450, 3200), the text starts
// 500.8 cos 108.40 to the left and 500.8 sin 96.13 below.
TEST(Watermark, DrawsTrueTypeTextInOneOperator) {
    WatermarkRig rig(u"AB");
    UsePlainMetrics(rig);
    rig.devMode().watermarkInk = 2;
    rig.devMode().watermarkAngle = 450;
    const Lines drawing = {"PushGS",
                           "SetPageDefaultCTM",
                           "SetCharScale 1,1",
                           "SetCharBoldValue 0",
                           "SetClipRectangle 100,100,5000,6500 0",
                           "SetCharShear 0,0",
                           "SetCharAngle 90",
                           "SetPaintTxMode 1",
                           "SetSourceTxMode 1",
                           "SetColorSpace 2 2 255,255,0,255,255,255",
                           "SetCursor 0,0",
                           "BeginRastPattern 1 0 16 16 16,16 1 0",
                           "ReadRastPattern 0 16 0",
                           "EndRastPattern",
                           "SetBrushSource 1",
                           "SetPaintTxMode 1",
                           "SetSourceTxMode 1",
                           "SetROP 252",
                           "SetFont 'DejaVu SansCV_WM' 600 1",
                           "SetCursor 2608,3697",
                           "Text 36,37 0,0 -401,-401",
                           "SetCharShear 0,0",
                           "SetCharAngle 0",
                           "PopGS"};
    EXPECT_EQ(From(rig.PrintPage(), "PushGS"), drawing);
    EXPECT_EQ(Describe(rig.PrintPage().operations), drawing) << "the font goes down once";
}

TEST(Watermark, DrawsBitmapTextCharacterByCharacter) {
    WatermarkRig rig(u"éé");
    UsePlainMetrics(rig);
    rig.devMode().monochrome = rig.devMode().watermarkInk = 1;
    const host::PrintedJob page = rig.PrintPage();
    Lines header;
    for (const auto& block : page.All("ReadFontHeader")) header.push_back(block.data.value_or(""));
    EXPECT_THAT(header,
                ElementsAre(Bytes("00 00 00 02 FE 00 00 64"),
                            Bytes("42 52 00 00 00 04 02 58 02 58"), Bytes("FF FF 00 00 00 00")));

    const Lines drawing = {"PushGS",
                           "SetPageDefaultCTM",
                           "SetCharScale 1,1",
                           "SetCharBoldValue 0",
                           "SetCharShear 0,0",
                           "SetCharAngle 0",
                           "SetClipRectangle 100,100,5000,6500 0",
                           "SetPaintTxMode 1",
                           "SetSourceTxMode 1",
                           "SetColorSpace 1 2 0,255",
                           "SetCursor 0,0",
                           "BeginRastPattern 1 0 16 16 16,16 1 0",
                           "ReadRastPattern 0 16 0",
                           "EndRastPattern",
                           "SetBrushSource 1",
                           "SetPaintTxMode 1",
                           "SetSourceTxMode 1",
                           "SetROP 252",
                           "SetFont 'DejaVu SansCV_WM 0' 600 2",
                           "SetCursor 2608,3697",
                           "Text 0 0",
                           "SetCursor 2608,3296",
                           "Text 1 0",
                           "SetCharShear 0,0",
                           "SetCharAngle 0",
                           "PopGS"};
    EXPECT_EQ(From(page, "PushGS"), drawing);
    EXPECT_EQ(Describe(rig.PrintPage().operations), drawing) << "the font goes down once";
}

TEST(Watermark, IsDueOnlyWhereThePageBlockAsks) {
    const std::pair<std::function<void(WatermarkRig&)>, const char*> cases[] = {
        {[](WatermarkRig& r) { r.page.lastPage = 2; }, "WW-"},
        {[](WatermarkRig& r) { r.page.lastPage = r.page.pageNumber = 0; }, "---"},
        {[](WatermarkRig& r) { r.page.orientation = 0; }, "---"},
        {[](WatermarkRig& r) { r.devMode().watermarkFirstPageOnly = 2; }, "W--"},
        {[](WatermarkRig& r) { r.devMode().watermarkOn = 2; }, "---"},
        {[](WatermarkRig& r) { r.state().jobDatatype = JobDatatype::Unknown; }, "---"},
        {[](WatermarkRig& r) { r.devMode().spoolKind = SpoolKind::Raw; }, "---"},
        {[](WatermarkRig& r) { r.device->settings.banded = true; }, "WWW"},
    };
    for (const auto& [change, expected] : cases) {
        WatermarkRig rig(u"A");
        change(rig);
        std::string marks;
        for (int page = 0; page < 3; ++page)
            marks += rig.PrintPage().operations.empty() ? '-' : 'W';
        EXPECT_EQ(marks, expected);
        EXPECT_THAT(Describe(Decode(rig.Capture([&] { rig.device->PrintPage(); }))),
                    testing::Not(testing::Contains("PushGS")))
            << "a block serves one page";
    }
}

TEST(Watermark, StaysOnEachZoomedPageOfASheet) {
    for (const WCHAR* text : {u"AB", u"éé"}) {
        Rig rig;
        PrivateDevMode& devMode = rig.EnableSheetMode().devMode;
        devMode.watermarkOn = 1;
        devMode.pagesPerSheetIndex = 3;
        devMode.zoomPercent = 50;
        CopyToField(devMode.watermarkText, text);
        host::PlayDocument(*rig.device, 4, 4);

        const host::PrintedJob sheet = rig.Printed();
        EXPECT_THAT(
            Describe(sheet.All("SetClipRectangle")),
            ElementsAre("SetClipRectangle 0,0,1225,1600 0", "SetClipRectangle 2450,0,3675,1600 0",
                        "SetClipRectangle 0,3200,1225,4800 0",
                        "SetClipRectangle 2450,3200,3675,4800 0"));
        EXPECT_EQ(DrawnCharacters(sheet).size(), 4 * (std::strlen("Page 1") + 2));
    }
}

TEST(Watermark, AsksGdiForTheChosenFont) {
    for (DWORD style = 0; style < 5; ++style) {
        WatermarkRig rig(u"A", WideString(40, u'f'));
        rig.devMode().watermarkStyle = WatermarkStyle{style};
        rig.system.locale.language = style == 2 ? 0x041E : 0x0409;
        EXPECT_EQ(rig.PrintPage().All("SetFont").at(0).Bytes("FontName"),
                  std::string(31, 'f') + "CV_WM");

        // The diagonal of Letter rises by 52.3 degrees.
        LOGFONTW expected = {-666,
                             0,
                             520,
                             520,
                             style == 1 || style == 3 ? 700 : 400,
                             style == 2 || style == 3,
                             0,
                             0,
                             BYTE(style == 2 ? 222 : 1),
                             4,
                             0,
                             0,
                             0x17,
                             {}};
        std::fill_n(expected.lfFaceName, 31, u'f');
        EXPECT_EQ(host::BytesOf(rig.system.fonts.lastCreated), host::BytesOf(expected));
    }
}

TEST(Watermark, PaintsWithTheChosenPatternAndInk) {
    const int inkPixels[] = {28, 35, 66, 103, 137, 165, 194, 227, 256, 35};
    const char* inks[] = {"00 00 00", "FF 00 00", "FF FF 00", "00 FF 00", "00 FF FF",
                          "00 00 FF", "FF 00 FF", "00 00 00", "00 00 00", "00 00 00"};
    WatermarkRig rig(u"A");
    for (DWORD index = 0; index < 10; ++index) {
        rig.devMode().watermarkPattern = rig.devMode().watermarkInk = index;
        const host::PrintedJob page = rig.PrintPage();
        const std::string pixels = page.All("ReadRastPattern").at(0).data.value_or("");
        int white = 0;
        for (const char byte : pixels) white += std::popcount(BYTE(byte));
        EXPECT_EQ(256 - white, inkPixels[index]);
        EXPECT_TRUE(index != 3 || pixels.starts_with(Bytes("F0 F0 00 00 F9 F1 00 00")));
        EXPECT_EQ(page.All("SetColorSpace").at(0).Bytes("PaletteData"),
                  Bytes(inks[index]) + "\xFF\xFF\xFF");
    }
}

// The character data of an upright glyph of 100 pixels, as FreeType renders it.
std::string RenderedCharacter(const std::string& family, WCHAR c) {
    FT_Face face = host::FaceOf(host::MatchFontFile(family));
    FT_Set_Pixel_Sizes(face, 0, 100);
    FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_NO_HINTING);
    if (c == ' ') return Words({0, 0, 0, 32, 1, 0, 0});

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const std::size_t width = (std::size_t{bitmap.width} + 31) / 32 * 32;
    std::string data = Words(
        {0, WORD(face->glyph->bitmap_left), WORD(face->glyph->bitmap_top), width, bitmap.rows});
    for (int y = 0; y < int(bitmap.rows); ++y) {
        std::string row(reinterpret_cast<char*>(bitmap.buffer) + std::ptrdiff_t{y} * bitmap.pitch,
                        (bitmap.width + 7) / 8);
        row.resize(width / 8);
        data += row;
    }
    return data;
}

TEST(BitmapFont, HoldsTheGlyphsInReadingOrderOnEveryPage) {
    const struct {
        WideString text;
        LANGID language;
        WideString drawn;
    } cases[] = {{u"jé W", 0x0409, u"jé W"},
                 {u"jé W", 0x040D, u"W éj"},
                 {u"jé W", 0x0801, u"W éj"},
                 {u"l 2026", 0x040D, u"l 2026"}};
    for (const auto& each : cases) {
        WatermarkRig rig(each.text, u"Carlito");
        rig.system.locale.interfaceLanguage = each.language;
        rig.devMode().watermarkSize = 12;
        rig.devMode().watermarkUseAngle = 1;
        rig.devMode().watermarkAngle = 0;
        Lines expected;
        for (const WCHAR c : each.drawn) expected.push_back(RenderedCharacter("Carlito", c));

        EXPECT_EQ(DrawnCharacters(rig.PrintPage()), expected);
        rig.page.orientation = DMORIENT_LANDSCAPE;  // another slot, at the same angle
        EXPECT_EQ(DrawnCharacters(rig.PrintPage()), expected);
    }
}

// What a page did about its fonts, and which codes it sent and drew.
std::string FontTraffic(const host::PrintedJob& page) {
    std::string traffic;
    for (const auto& each : page.operations) {
        const auto number = [&](const char* name) {
            return std::to_string(int(each.Number(name)));
        };
        if (each.name == "RemoveFont") traffic += "-" + each.Bytes("FontName") + ";";
        if (each.name == "BeginFontHeader") traffic += "+" + each.Bytes("FontName") + ";";
        if (each.name == "ReadChar") traffic += "s" + number("CharCode");
        if (each.name == "Text") traffic += "d" + number("TextData");
    }
    return traffic;
}

TEST(BitmapFont, ReusesASlotForAFifthAngleOrAnotherSize) {
    WatermarkRig rig(u"é", u"F");
    UsePlainMetrics(rig);
    const std::tuple<LONG, LONG, const char*> pages[] = {{0, 20, "+FCV_WM 0;s0d0"},
                                                         {10, 20, "+FCV_WM 1;s0d0"},
                                                         {0, 20, "d0"},
                                                         {20, 20, "+FCV_WM 2;s0d0"},
                                                         {360, 20, "+FCV_WM 3;s0d0"},
                                                         {40, 20, "-FCV_WM 0;+FCV_WM 0;s0d0"},
                                                         {40, 20, "d0"},
                                                         {0, 20, "-FCV_WM 1;+FCV_WM 1;s0d0"},
                                                         {20, 30, "-FCV_WM 2;+FCV_WM 2;s0d0"}};
    for (const auto& [angle, size, traffic] : pages) {
        rig.devMode().watermarkAngle = angle;
        rig.devMode().watermarkSize = size;
        EXPECT_EQ(FontTraffic(rig.PrintPage()), traffic) << angle;
    }
}

TEST(BitmapFont, SendsEachCharacterBeforeItIsFirstDrawn) {
    WatermarkRig rig(u"ébc_e", u"F");
    UsePlainMetrics(rig);
    rig.system.fonts.emptyGlyphs = u"_";
    const RECTL whole = rig.page.imageRect;
    rig.page.imageRect = {0, 0, 4900, 1000};  // room for the third and fourth pen position
    EXPECT_EQ(FontTraffic(rig.PrintPage()), "+FCV_WM 0;s2d2");

    rig.page.imageRect = whole;
    rig.FailOnce("GetGlyphOutlineW", 2);
    EXPECT_EQ(FontTraffic(rig.PrintPage()), "s0d0d2");
    EXPECT_EQ(FontTraffic(rig.PrintPage()), "s1s4d0d1d2d4");
    EXPECT_THAT(rig.PrintPage().All("BeginChar"), IsEmpty());
}

TEST(Watermark, KeepsItsFontsAcrossAResetUnlessItChanges) {
    WatermarkRig rig(u"A", u"F");
    const std::tuple<WideView, WideView, const char*> pages[] = {
        {u"A", u"F", "+FCV_WM;s36d36"},
        {u"A", u"F", "d36"},
        {u"B", u"F", "-FCV_WM;+FCV_WM;s37d37"},
        {u"é", u"F", "-FCV_WM;+FCV_WM 0;s0d0"},
        {u"é", u"F", "d0"},
        {u"é", u"G", "-FCV_WM 0;+GCV_WM 0;s0d0"}};
    for (const auto& [text, face, traffic] : pages) {
        rig.Enable().devMode.watermarkOn = 1;
        CopyToField(rig.devMode().watermarkText, text);
        CopyToField(rig.devMode().watermarkFaceName, face);
        EXPECT_EQ(FontTraffic(rig.PrintPage()), traffic);
    }
}

TEST(Watermark, TriesAgainAfterAFailedDownload) {
    WatermarkRig rig(u"A", u"F");
    rig.device->settings.pageCallbacks = {};
    rig.FailOnce("LocalAlloc", 2);  // after the font file and the face name
    EXPECT_THAT(rig.PrintPage().operations, IsEmpty());
    EXPECT_EQ(FontTraffic(rig.PrintPage()), "+FCV_WM;s36d36");

    rig.FailOnce("GetTextExtentPoint32W");
    EXPECT_THAT(From(rig.PrintPage(), "SetROP 252"),
                ElementsAre("SetROP 252", testing::StartsWith("SetFont"), "SetCharShear 0,0",
                            "SetCharAngle 0", "PopGS"));
}

TEST(Watermark, DrawsSingleCharactersWhenTheStartIsOutOfReach) {
    WatermarkRig rig(u"AB");
    UsePlainMetrics(rig);
    rig.page.imageRect = {0, 30000, 4900, 35000};  // the text starts at 32997
    EXPECT_THAT(From(rig.PrintPage(), "SetROP 252"),
                ElementsAre("SetROP 252", testing::StartsWith("SetFont"), "Text 36 0",
                            "SetCursor 2608,32596", "Text 37 0", "SetCharShear 0,0",
                            "SetCharAngle 0", "PopGS"));
}

TEST(Watermark, ReadsNoFurtherThanItsFields) {
    WatermarkRig rig(u"");
    EXPECT_THAT(Describe(rig.PrintPage().All("Text")), ElementsAre("Text"));
    std::fill(std::begin(rig.devMode().watermarkText), std::end(rig.devMode().watermarkText), u'i');
    rig.devMode().watermarkSize = 10;
    EXPECT_EQ(rig.PrintPage().All("Text").at(0).Bytes("TextData").size(), 255U);
}

}  // namespace
}  // namespace test
