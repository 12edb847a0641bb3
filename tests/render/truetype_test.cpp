// The TrueType route: what it sends, and which fonts it leaves to the bitmap route.
#include "render/watermark/cmap_table.h"
#include "render/watermark/table_directory.h"
#include "support/built_font.h"
#include "support/watermark_rig.h"
#include "system/font_files.h"

#include FT_TRUETYPE_TABLES_H

namespace test {
namespace {

host::PrintedJob Print(const std::string& file, WideView text = u"A") {
    WatermarkRig rig(text);
    rig.system.fonts.file = file;
    return rig.PrintPage();
}

Lines DataOf(const std::vector<host::Operation>& operations) {
    Lines blocks;
    for (const auto& operation : operations) blocks.push_back(operation.data.value_or(""));
    return blocks;
}

std::size_t WordAt(const std::string& bytes, std::size_t offset) {
    return static_cast<std::size_t>(BYTE(bytes.at(offset)) << 8 | BYTE(bytes.at(offset + 1)));
}

// The character data of a glyph, cut from the tables as FreeType reads them.
std::string CharacterData(FT_Face face, std::size_t glyphId) {
    const auto load = [face](FT_ULong tag) {
        FT_ULong size = 0;
        FT_Load_Sfnt_Table(face, tag, 0, nullptr, &size);
        std::string table(size, 0);
        FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(table.data()), &size);
        return table;
    };
    const std::string loca = load(FT_MAKE_TAG('l', 'o', 'c', 'a'));
    const bool wide =
        static_cast<TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD))->Index_To_Loc_Format != 0;
    const auto start = [&](std::size_t id) {
        return wide ? WordAt(loca, 4 * id) << 16 | WordAt(loca, 4 * id + 2)
                    : 2 * WordAt(loca, 2 * id);
    };
    const std::size_t size = start(glyphId + 1) - start(glyphId);
    return Words({0x0100, size + 4, glyphId}) +
           load(FT_MAKE_TAG('g', 'l', 'y', 'f')).substr(start(glyphId), size);
}

TEST(TrueType, SendsTheGlyphThatFreeTypeGivesOrLeavesTheRoute) {
    for (const std::string family :
         {"DejaVu Sans", "Liberation Sans", "Liberation Serif", "Carlito"}) {
        FT_Face face = host::FaceOf(host::MatchFontFile(family));
        ASSERT_EQ(face->family_name, family);
        int byTrueType = 0;
        for (WCHAR c = ' '; c <= '~'; ++c) {
            WatermarkRig rig(WideString(1, c), WideString(family.begin(), family.end()));
            const host::PrintedJob page = rig.PrintPage();
            if (!UsesTrueType(page)) continue;
            ++byTrueType;
            EXPECT_THAT(DrawnCharacters(page),
                        ElementsAre(CharacterData(face, FT_Get_Char_Index(face, c))))
                << family << " " << char(c);
        }
        EXPECT_GE(byTrueType, family == "Carlito" ? 40 : 95) << family;
    }
    EXPECT_FALSE(UsesTrueType(WatermarkRig(u"Confidential 2026", u"Carlito").PrintPage()));
}

TEST(TrueType, SendsTheKeptTablesInTheOrderOfTheFile) {
    Tables tables = BuiltFont().MakeTables();
    tables[0].first = "HEAD";
    tables.insert(tables.begin() + 3, {{"cvt ", "c"}, {"name", "left out"}});
    const auto entry = [](const std::string& tag, std::size_t offset, std::size_t length) {
        return tag + "SUM!" + Words({0, offset, 0, length});
    };
    const host::PrintedJob page = Print(BuiltFont::FileOf(tables));
    EXPECT_EQ(page.operations[0].Describe(), "BeginFontHeader 'DejaVu SansCV_WM' 0");
    EXPECT_THAT(
        DataOf(page.All("ReadFontHeader")),
        ElementsAre(Bytes("00 00 00 01 01 00 00 64"), "GT" + Words({0, 184}),
                    Words({1, 0, 6, 0x1111, 0x2222, 0x3333}) + "gdir" + std::string(12, 0) +
                        entry("HEAD", 108, 54) + entry("hhea", 164, 4) + entry("cvt ", 168, 1) +
                        entry("maxp", 172, 6) + entry("hmtx", 180, 2),
                    std::string(50, 'h') + Words({0, 0, 0}), "hhea", Bytes("63 00 00 00"),
                    Words({1, 0, 100, 0}), Bytes("68 6D 00 00"), Bytes("FF FF 00 00 00 00")));
}

TEST(TrueType, SplitsATableThatOneBlockCannotHold) {
    Tables tables = BuiltFont().MakeTables();
    tables.back().second = std::string(65535, 'a') + std::string(65535, 'b') + "cc";
    const Lines blocks = DataOf(Print(BuiltFont::FileOf(tables)).All("ReadFontHeader"));
    ASSERT_EQ(blocks.size(), 10U);
    EXPECT_TRUE(blocks[6] + blocks[7] + blocks[8] == tables.back().second);
}

TEST(TrueType, SendsComponentsToTheirFullDepthBeforeTheirGlyph) {
    BuiltFont font;
    font.glyphs[36] = CompositeGlyph({10, 11, 500, 12, 13});
    font.glyphs[11] = CompositeGlyph({20});
    font.glyphs[0] = font.glyphs[1] = font.glyphs[2] = font.glyphs[3] = "";  // 3 is the space
    font.glyphs[37] = "";
    std::vector<std::pair<double, std::size_t>> sent;
    for (const auto& each : Print(font.File(), u"A BB").All("ReadChar")) {
        const std::string data = each.data.value_or("");
        sent.emplace_back(each.Number("CharCode"), WordAt(data, 4));
        EXPECT_EQ(data.substr(6), font.glyphs[sent.back().second]);
    }
    EXPECT_EQ(sent, (decltype(sent){{0xFFFF, 10},
                                    {0xFFFF, 20},
                                    {0xFFFF, 11},
                                    {0xFFFF, 12},
                                    {0xFFFF, 13},
                                    {36, 36},
                                    {3, 3},
                                    {37, 37},
                                    {37, 37}}));
}

std::string FontWith(const std::function<void(BuiltFont&)>& change) {
    BuiltFont font;
    font.longLocations = true;
    change(font);
    return font.File();
}

std::string TablesWith(const std::function<void(Tables&)>& change) {
    Tables tables = BuiltFont().MakeTables();
    change(tables);
    return BuiltFont::FileOf(tables);
}

std::string PaddedTo(std::size_t size) {
    std::string file = TablesWith([](Tables& t) { t.emplace_back("last", "1234"); });
    file.resize(size);
    return file;
}

void MultiplyComponents(BuiltFont& font) {
    for (std::size_t id = 36; id < 43; ++id)
        font.glyphs[id] = CompositeGlyph(std::vector(200, id + 1));
}

TEST(TrueType, ServesOnlyFontsThatAPrinterCanTake) {
    const std::string symbols = Format4({{0xF020, 0xF0FE, 0x1003}});
    const std::pair<std::string, bool> cases[] = {
        {PaddedTo(1'000'000), true},
        {PaddedTo(1'000'001), false},
        {PaddedTo(1000), false},
        {"x", false},
        {FontWith([](BuiltFont& f) { f.glyphs[36].resize(65529); }), true},
        {FontWith([](BuiltFont& f) { f.glyphs[36].resize(65530); }), false},
        {FontWith([](BuiltFont& f) { f.glyphs[36] = CompositeGlyph({36}); }), false},
        {FontWith(MultiplyComponents), false},
        {FontWith([&](BuiltFont& f) {
             f.cmap = {{3, 0, symbols}};
         }),
         true},
        {FontWith([&](BuiltFont& f) {
             f.cmap.insert(f.cmap.begin(), {3, 0, symbols});
         }),
         false},
        {FontWith([](BuiltFont& f) {
             f.cmap = {{3, 1, Format4({{'A', 'A', 0, {0x124}}})}};
         }),
         false},
        {FontWith([](BuiltFont& f) {
             f.cmap = {{3, 1, Format4({{'B', 'Z', 0}})}};
         }),
         false},
        {FontWith([](BuiltFont& f) {
             f.cmap = {{1, 0, Words({6, 10, 0, 0, 0})}};
         }),
         false},
        {TablesWith([](Tables& t) { t[2].first = "CFF "; }), false},
        {TablesWith([](Tables& t) { t[2].second.resize(100); }), false},
        {TablesWith([](Tables& t) { t.pop_back(); }), false},
        {TablesWith([](Tables& t) { t.push_back(t.back()); }), false},
    };
    for (const auto& each : cases) {
        const host::PrintedJob page = Print(each.first);
        EXPECT_EQ(UsesTrueType(page), each.second) << "row " << &each - cases;
        EXPECT_EQ(page.All("Text").size(), 1U);
    }
}

TEST(TrueType, CountsNoMoreTablesThanTheFileHolds) {
    const std::string file = Words({1, 0, 0xFFFF, 0, 0, 0}) + std::string(47, 0);
    EXPECT_EQ(GetTableCount(FontReader(oem::BytesOf(file))), 2);
}

TEST(TrueType, MapsCharactersBySymbolOrUnicodeRule) {
    const std::string ascii = Format4({{0x20, 0x41, 0x10000 - 29}, {0x43, 0x45, 5, {7, 0}}});
    const struct {
        std::vector<Subtable> cmap;
        WORD charCount;
        std::map<std::size_t, WORD> entries;
    } cases[] = {
        {{{1, 0, Words({6})}, {3, 1, ascii}},
         95,
         {{0x41, 36}, {0x42, 32}, {0x43, 12}, {0x44, 0}, {0x45, 0}, {95, 0}}},
        {{{3, 1, ascii}}, 94, {{0x41, 0xF024}, {0x42, 0}, {0x43, 12}}},
        {{{3, 0, Format4({{0xF020, 0xF0FF, 0x1003}})}}, 256, {{0x41, 0x44}, {0x10, 0}, {255, 255}}},
        {{}, 200, {{0x41, 0x41}, {200, 0}}},
    };
    for (const auto& each : cases) {
        BuiltFont font;
        font.cmap = each.cmap;
        const std::string file = font.File();
        WatermarkFontRecord record = {each.charCount, {}, {}};
        BuildCharToGlyphMap(FontReader(oem::BytesOf(file)), record);
        for (const auto& [code, glyph] : each.entries) {
            EXPECT_EQ(record.charToGlyph[code], glyph) << "row " << &each - cases << ", " << code;
        }
    }
}

}  // namespace
}  // namespace test
