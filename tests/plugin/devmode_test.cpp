// The private devmode, checked by the offsets of its stored format.
#include "support/rig.h"

namespace test {
namespace {

constexpr std::size_t kSize = 4736;

// A call of the DevMode method. The output starts as all ones.
struct DevModeCall {
    DevModeCall() {
        publicIn.dmOrientation = 2;
        publicIn.dmPaperSize = -9;
        publicIn.dmCopies = 5;
        publicIn.dmDefaultSource = -15;
        publicIn.dmColor = 1;
        publicIn.dmDuplex = 3;
        publicIn.dmTTOption = 4;
        publicIn.dmCollate = 1;
        publicIn.dmICMMethod = 11;
        publicIn.dmICMIntent = 12;
        publicIn.dmMediaType = 260;
        std::fill(std::begin(publicIn.dmFormName), std::end(publicIn.dmFormName), u'F');
    }

    HRESULT Run(DWORD mode) {
        if (!input.empty()) param.pOEMDMIn = input.data();
        return rig.driver->plugin().DevMode(mode, &param);
    }

    PrivateDevMode& In() { return *reinterpret_cast<PrivateDevMode*>(input.data()); }
    PrivateDevMode& Out() { return *reinterpret_cast<PrivateDevMode*>(output.data()); }

    Rig rig;
    DEVMODEW publicIn = host::LetterDevMode();
    DEVMODEW publicOut = host::LetterDevMode();
    std::vector<char> input;
    std::string output = std::string(kSize, '\xFF');
    OEMDMPARAM param = {sizeof param, nullptr, this,          this, &publicIn,
                        &publicOut,   nullptr, output.data(), kSize};
};

struct Image {
    void Put(std::size_t offset, const std::string& value) {
        bytes.replace(offset, value.size(), value);
    }
    void Put(std::initializer_list<std::size_t> offsets, LONG value) {
        for (const std::size_t offset : offsets) Put(offset, host::BytesOf(value));
    }
    void Empty(std::initializer_list<std::size_t> offsets) {
        for (const std::size_t offset : offsets) Put(offset, Bytes("00 00"));
    }

    void PutHeader() { Put(0, Bytes("80 12 00 00") + "IUVC" + Bytes("02 00 11 00")); }

    void PutPublicCopies() {
        Put(0x36, Bytes("05 00 01 00 04 00 01 00"));
        Put(0x40,
            Bytes("0B 00 00 00 0C 00 00 00") + host::BytesOf(WideString(16, u'F')).substr(0, 32));
    }

    void PutSectionDefaults() {
        Put(0x30, Bytes("02 00 03 00 64 00"));
        Put({0x68,  0x74,  0x78,  0x84,  0x88,  0x94,  0x98,  0xA8,  0x6B4, 0x6BC,
             0x6C4, 0x6D0, 0x6D4, 0x6D8, 0x6E8, 0x6F0, 0x6F4, 0x6F8, 0x6FC, 0x700,
             0x708, 0x70C, 0x710, 0x714, 0x718, 0x720, 0x724, 0x72C, 0x730, 0x734,
             0xB3C, 0xB84, 0xB88, 0xB98, 0xBA4, 0xBC8, 0xBCC, 0xEFC},
            0);
        Put({0x6C, 0xA4, 0x6B8, 0x6E0, 0x704, 0x71C, 0xB8C}, 1);
        Put({0x70}, 6);
        Put(0xAC, host::BytesOf(WideString(u" [none]")));
        Put(0x2AC, host::BytesOf(WideString(u" [none]")));
        Put({0x6AC}, 52);
        Put({0x6B0}, 80);
        Put({0x6C0, 0x6C8}, 0xC0C0C0);
        Put({0x6DC}, -9);
        Put({0x6E4}, 100);
        Put({0x6EC}, 0x3F800000);
        Put({0xB90, 0xB9C, 0xBB4, 0xBBC}, -15);
        Put({0xB94, 0xBA0, 0xBB8, 0xBC0}, 260);
        Put({0xBA8}, -1);
        Empty({0x93A, 0xBD0, 0xDD0, 0xE34, 0xE98});
        Put(0x11A4, std::string(96, 0));
        for (std::size_t flag = 0; flag < 25; ++flag) Put({0x121C + 4 * flag}, 1);
    }

    // The first offset at which `actual` differs, or the size when none does.
    std::size_t Mismatch(const std::string& actual) const {
        return static_cast<std::size_t>(
            std::mismatch(bytes.begin(), bytes.end(), actual.begin()).first - bytes.begin());
    }

    std::string bytes = std::string(kSize, '\xFF');
};

// Of the current version, with no zero in it: no string has its terminator.
std::vector<char> FullInput() {
    Image image;
    for (std::size_t i = 0; i < kSize; ++i) image.bytes[i] = static_cast<char>(i % 199 + 1);
    image.PutHeader();
    return {image.bytes.begin(), image.bytes.end()};
}

TEST(DevMode, AnswersInformationQueries) {
    Rig rig;
    IPrintOemUni& plugin = rig.driver->plugin();
    for (const auto& [kind, answer] :
         {std::pair{1U, "49 55 56 43"}, {2U, "00 00 01 00"}, {3U, "02 00 11 00"}}) {
        std::string buffer(8, '-');
        DWORD needed = 0;
        EXPECT_EQ(plugin.GetInfo(kind, buffer.data(), 8, &needed), E_FAIL);
        EXPECT_EQ(needed, 4U);
        EXPECT_EQ(plugin.GetInfo(kind, buffer.data() + 1, 4, &needed), S_OK);
        EXPECT_EQ(buffer, "-" + Bytes(answer) + "---");
    }
    DWORD value = 7;
    EXPECT_EQ(plugin.GetInfo(4, &value, 4, &value), E_FAIL);
    EXPECT_EQ(value, 7U);
    EXPECT_EQ(GetLastError(), 0U);
    EXPECT_EQ(plugin.GetInfo(1, nullptr, 4, &value), E_FAIL);
    EXPECT_EQ(GetLastError(), 13U);
}

TEST(DevMode, RefusesBadParameters) {
    const std::pair<DWORD, std::function<void(OEMDMPARAM&)>> cases[] = {
        {OEMDM_SIZE, [](OEMDMPARAM& p) { --p.cbSize; }},
        {OEMDM_SIZE, [](OEMDMPARAM& p) { p.hPrinter = nullptr; }},
        {OEMDM_SIZE, [](OEMDMPARAM& p) { p.hModule = nullptr; }},
        {OEMDM_DEFAULT, [](OEMDMPARAM& p) { p.pOEMDMOut = nullptr; }},
        {OEMDM_DEFAULT, [](OEMDMPARAM& p) { --p.cbBufSize; }},
        {OEMDM_MERGE, [](OEMDMPARAM&) {}},
        {5, [](OEMDMPARAM&) {}},
    };
    for (const auto& [mode, spoil] : cases) {
        DevModeCall call;
        spoil(call.param);
        EXPECT_EQ(call.Run(mode), E_FAIL);
        EXPECT_EQ(Image().Mismatch(call.output), kSize);
    }
}

TEST(DevMode, DefaultWritesItsFieldsAndNoOtherByte) {
    DevModeCall call;
    call.output.assign(kSize, '\x5A');
    ASSERT_EQ(call.Run(OEMDM_DEFAULT), S_OK);

    Image expected = {std::string(kSize, '\x5A')};
    expected.PutHeader();
    expected.Put({0x18}, 1);
    expected.Put({0x1C, 0x20, 0x2C}, 0);
    expected.Put({0x1204}, 2);
    expected.Put({0x1208}, -1);
    expected.Empty({0x1100});
    expected.Put(0x120C, Bytes("00"));
    expected.PutSectionDefaults();
    EXPECT_EQ(expected.Mismatch(call.output), kSize);
}

TEST(DevMode, MergeCopiesEveryFieldAndTerminatesStrings) {
    DevModeCall call;
    call.input = FullInput();
    ASSERT_EQ(call.Run(OEMDM_MERGE), S_OK);

    Image expected = {{call.input.begin(), call.input.end()}};
    for (const auto& [offset, size] :
         {std::pair{0x0U, 12U}, {0x3EU, 2U}, {0x6CCU, 4U}, {0xF00U, 512U}}) {
        expected.Put(offset, std::string(size, '\xFF'));
    }
    expected.PutPublicCopies();
    expected.Empty({0x2AA, 0x4AA, 0x6AA, 0x938, 0xB3A, 0xDCE, 0xE32, 0xE96, 0xEFA, 0x11A2});
    expected.Put(0x121B, Bytes("00"));
    EXPECT_EQ(expected.Mismatch(call.output), kSize);
}

TEST(DevMode, ConvertDefaultsTheSectionsOfAnyOtherInput) {
    // Each input is exactly as long as it says, so that a read past it is caught.
    const std::pair<DWORD, DWORD> inputs[] = {
        {4736, 0x00110001}, {4735, kDevModeVersion}, {20, kDevModeVersion}, {4, 0}, {0, 0}};
    for (const auto& [size, version] : inputs) {
        DevModeCall call;
        call.input = FullInput();
        call.In().header = {size, kDevModeSignature, version};
        call.input = {call.input.begin(), call.input.begin() + size};
        call.Out().trueTypeMode = TrueTypeMode::Outline;
        ASSERT_EQ(call.Run(OEMDM_CONVERT), S_OK);

        Image expected;
        expected.Put({0x1204}, 2);
        expected.PutHeader();
        expected.PutSectionDefaults();
        expected.PutPublicCopies();
        EXPECT_EQ(expected.Mismatch(call.output), kSize) << size;
    }
}

TEST(DevMode, KeepsWhatAMissingPublicDevModeWouldHaveGiven) {
    for (const DWORD mode : {OEMDM_DEFAULT, OEMDM_CONVERT}) {
        DevModeCall call;
        call.param.pPublicDMIn = nullptr;
        ASSERT_EQ(call.Run(mode), S_OK);
        for (const std::size_t offset : {0x30U, 0x40U, 0xA4U, 0x6DCU, 0xB90U, 0xBC0U}) {
            EXPECT_EQ(At(call.output.data(), offset), 0xFFFFFFFF) << offset;
        }
        EXPECT_EQ(call.Out().watermarkSize, 80);
        EXPECT_EQ(call.Out().pagesPerSheetIndex, mode == OEMDM_DEFAULT ? 1 : 0xFFFFFFFF);
        EXPECT_EQ(call.Out().pin, mode == OEMDM_DEFAULT ? 0 : -1);
        EXPECT_EQ(GetLastError(), mode == OEMDM_DEFAULT ? 0U : 13U);
    }
}

TEST(DevMode, DownloadsTrueTypeForPclPrinters) {
    const std::array<DWORD, 3> cases[] = {{2, 1, 2}, {2, 2, 2}, {2, 3, 0}, {1, 2, 0}};
    for (const auto& [outputMode, pdlType, option] : cases) {
        DevModeCall call;
        call.input = FullInput();
        call.In().pdlType = PdlType{pdlType};
        call.In().trueTypeMode = TrueTypeMode::Bitmap;
        call.Out().trueTypeMode = TrueTypeMode{outputMode};
        call.Run(OEMDM_MERGE);
        EXPECT_EQ(DWORD(call.publicOut.dmTTOption), option);
    }
}

TEST(DevMode, OverridesTheResolution) {
    const struct {
        DWORD on;
        WideString name, process;
        SHORT input, inputAfter, outputAfter;
    } cases[] = {
        {1, u"300DPI", u"C:\\app.exe", 1200, 300, 300},
        {1, u"1200dpi", u"C:\\qpw.exe.exe", 300, 1200, 1200},
        {1, u"150dpi", u"C:\\app.exe", 150, 150, 600},
        {1, u"300dpi", u"C:\\a,qpw.exe", 1200, 1200, 600},
        {1, u"75dpi", u"C:\\app.exe", 1200, 1200, 600},
        {0, u"300dpi", u"C:\\app.exe", 1200, 1200, 600},
    };
    for (const auto& each : cases) {
        DevModeCall call;
        call.rig.system.modules.process = each.process;
        call.publicIn.dmPrintQuality = each.input;
        call.input = FullInput();
        call.In().resolutionOverride = each.on;
        CopyToField(call.In().resolutionName, each.name);
        call.Run(OEMDM_CONVERT);
        EXPECT_EQ(call.publicIn.dmPrintQuality, each.inputAfter);
        EXPECT_EQ(call.publicOut.dmPrintQuality, each.outputAfter);
        EXPECT_EQ(call.publicOut.dmYResolution, each.outputAfter);
    }
}

}  // namespace
}  // namespace test
