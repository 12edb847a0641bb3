// The private escapes of job control, checked by the offsets of their records.
#include <sstream>

#include "print_processor.h"
#include "support/rig.h"

namespace test {
namespace {

using host::BytesOf;
using PrinterData = std::map<WideString, std::string>;

constexpr char kCallers = '\xA5';
const WideString kPresetKey = u"HKCU\\Software\\Corvane\\{guid}";

// Sends an escape with an output buffer of the caller's bytes, at an odd address.
std::string Ask(Rig& rig, ULONG code, std::size_t size) {
    std::vector<char> buffer(size + 1, kCallers);
    EXPECT_EQ(
        rig.device->SendEscape(code, {}, std::as_writable_bytes(std::span(buffer)).subspan(1)), 1U);
    return {buffer.begin() + 1, buffer.end()};
}

void Request(Rig& rig, std::string_view hex) {
    const std::string input = "-" + Bytes(hex);
    EXPECT_EQ(rig.device->SendEscape(3884, std::as_bytes(std::span(input)).subspan(1)), 1U);
}

std::string Dwords(std::initializer_list<DWORD> values) {
    std::string bytes;
    for (const DWORD value : values) bytes += BytesOf(value);
    return bytes;
}

// Makes each 32-bit slot of the devmode hold its own offset.
void NumberSlots(PrivateDevMode& devMode, DWORD first, DWORD end) {
    for (DWORD offset = first; offset < end; offset += 4) {
        std::memcpy(reinterpret_cast<char*>(&devMode) + offset, &offset, 4);
    }
}

TEST(JobInfo, ReportsThePrintableAreaAlone) {
    Rig rig;
    rig.settings.gdiInfo.ptlPhysOffset = {101, 102};
    rig.Enable();
    EXPECT_EQ(Ask(rig, 3885, 1865),
              std::string(1865, kCallers).replace(0x664, 16, Dwords({4900, 6400, 101, 102})));
    for (const auto& [code, size] : {std::pair{3885U, 1863U}, {3886U, 1863U}, {3900U, 1143U}}) {
        EXPECT_EQ(Ask(rig, code, size), std::string(size, kCallers));
    }
}

TEST(JobInfo, CopiesTheDevModeAndKeepsTheCallersOtherBytes) {
    Rig rig;
    PrivateDevMode& devMode = rig.Enable().devMode;
    NumberSlots(devMode, 0x14, 0x18);
    NumberSlots(devMode, 0x6AC, sizeof devMode);
    std::fill(std::begin(devMode.watermarkText), std::end(devMode.watermarkText), u't');
    CopyToField(devMode.watermarkFaceName, u"Face");

    std::string expected(1864, kCallers);
    const auto put = [&](std::size_t at, const std::string& bytes) {
        expected.replace(at, bytes.size(), bytes);
    };
    put(0x000, Dwords({0x6D8, 0x6DC, 0x6E0, 0x6E4, 0x6D4, 0x6E8}));
    put(0x01C, Dwords({0, 0}) + BytesOf(WideString(u" [none]")));
    put(0x224, BytesOf(WideString(255, u't')) + BytesOf(WideString(u"Face")));
    put(0x624, Dwords({0x6AC, 0x6B0, 0x6B4, 0x6B8, 0x6BC, 0x6C0, 0x6C4, 0x6C8, 0x14, 0x6F4, 0x6F8,
                       0x6FC, 0x700, 0, 0, 0}));
    put(0x674, Dwords({0x708, 0x70C, 0x710, 0x714, 0x718, 0x71C, 0x720, 1, 0, 0, 1, 0, 0}));
    put(0x6AC, Dwords({0, 0, 0}));
    for (DWORD flag = 0; flag < 25; ++flag) put(0x6B8 + 4 * flag, Dwords({0x121C + 4 * flag}));
    put(0x71C, Dwords({0xB98, 0xB9C, 0xBA0, 0xBA4, 0xBB4, 0xBB8, 0xBBC, 0xBC0, 0, 0}));
    EXPECT_EQ(Ask(rig, 3886, 1864), expected);
}

TEST(JobInfo, ReportsEachFeatureInItsOwnField) {
    const std::pair<Features, std::map<std::size_t, DWORD>> cases[] = {
        {{{"ActualCustomRange", "__8.5__-14"}}, {{0x01C, 8}, {0x020, -14}}},
        {{{"ActualCustomRange", "8"}}, {{0x01C, 8}}},
        {{{"CVEmulateOrbitonMargins", "TRUE"}}, {{0x65C, 1}}},
        {{{"CVSymmetricMargins", "TRUE"}}, {{0x660, 1}}},
        {{{"CVManualDuplexPageOrder", "OddPagesFirst"}}, {{0x690, 0}}},
        {{{"CVManualDuplexDialogModel", "modal"}}, {{0x694, 1}}},
        {{{"CVMapManualFeedToTray1", "TRUE"}}, {{0x698, 1}}},
        {{{"CVOrientRotate180", "Any"}}, {{0x69C, 0}}},
        {{{"CVManualDuplexPageRotate", "DriverRotate"}}, {{0x69C, 0}}},
        {{{"CVManualDuplexPageRotate", "UserRotate"}, {"CVOrientRotate180", "Any"}}, {}},
        {{{"CVSmartDuplexSinglePageJob", "TRUE"}}, {{0x6A0, 1}}},
        {{{"CVSmartDuplexOddPageJob", "TRUE"}}, {{0x6A4, 1}}},
        {{{"CVShiftMarginsForOrientRotate180", "TRUE"}}, {{0x6AC, 1}}},
        {{{"CVPosterPrinting", "TRUE"}, {"CVPosterPrintingOption", "POSTER_5"}},
         {{0x6B0, 1}, {0x6B4, 3}}},
        {{{"CVPosterPrinting", "FALSE"}, {"CVPosterPrintingOption", "POSTER_5"}}, {}},
        {{{"CVOutputOrderReverse", "TRUE"}}, {{0x73C, 1}}},
        {{{"DeviceIsMopier", "Installed"}}, {{0x740, 1}}},
    };
    const auto report = [](const Features& features) {
        Rig rig(features);
        rig.Enable();
        return Ask(rig, 3886, 1864);
    };
    for (const auto& [features, changes] : cases) {
        std::string expected = report({});
        for (const auto& [offset, value] : changes) expected.replace(offset, 4, BytesOf(value));
        EXPECT_EQ(report(features), expected) << features.begin()->first;
    }
}

PrinterData Listed(DWORD count, const std::string& ids) {
    return {{u"CVFormCount", BytesOf(count)}, {u"CVFORMINFOREGDATA", ids}};
}

// Without a terminator.
PrinterData Ranges(DWORD count, const WideString& text) {
    return {{u"CVCustomPaperSizeCount", BytesOf(count)},
            {u"CVCustomPaperSizeDimensions", BytesOf(text).substr(0, 2 * text.size())}};
}

// Whether a two-sided job on Letter switches to manual duplex.
bool Switches(const std::function<void(Rig&)>& prepare) {
    Rig rig;
    rig.settings.publicDM.dmDuplex = DMDUP_VERTICAL;
    rig.Enable().devMode.autoManualDuplex = 1;
    prepare(rig);
    const bool switched = At(Ask(rig, 3886, 1864).data(), 0x67C) == 1;
    EXPECT_EQ(rig.state().manualDuplexActive, switched);
    return switched;
}

TEST(DuplexPaper, FollowsThePrintersData) {
    const std::pair<PrinterData, bool> cases[] = {
        {Listed(3, Dwords({9, 5, 1})), true},
        {Listed(3, Dwords({1})), true},
        {Listed(2, Dwords({9, 0x10001})), false},
        {Listed(1, Dwords({1, 5})), false},
        {Listed(0x40000001, Dwords({1})), false},
        {{{u"CVFormCount", Bytes("01 00")}, {u"CVFORMINFOREGDATA", Dwords({1})}}, false},
        {Ranges(1, u"3 x 5 _ 8.5 x 11"), false},
        {Ranges(1, u"3 x 5 _ 8.49 x 14"), true},
        {Ranges(1, u"3x5_8.5x10.99"), true},
        {Ranges(1, u"8.51 x 9 _ 12 x 14"), true},
        {Ranges(1, u"3 x 11.01 _ 12 x 14"), true},
        {Ranges(2, u"3x5_8.5x14^^3x5_8.27x11.69"), true},
        {Ranges(1, u"3x5_8.5x14^3x5_8.27x11.69"), false},
        {Ranges(100000, u"6x5_8x14^3x5_8x7^3x5_2x14^3x15_8x14^0x5_8x14^3xL_8x14^3x5_8"), false},
        {Ranges(100000, u"bad^3x5_8x14"), true},
        {Ranges(1, u""), false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Switches([&](Rig& rig) { rig.system.spooler.queue.printerData = each.first; }),
                  each.second)
            << "row " << &each - cases;
    }
}

TEST(DuplexPaper, SwitchesForAUsersFormUnlessSomethingForbids) {
    const std::pair<std::function<void(Rig&)>, bool> cases[] = {
        {[](Rig&) {}, true},
        {[](Rig& r) { r.device->settings.publicDM.dmPaperSize = 300; }, true},  // the first paper
        {[](Rig& r) { r.device->settings.publicDM.dmPaperSize = 9; }, false},
        {[](Rig& r) {
             r.system.spooler.forms = {{FORM_USER, u"Letter Big"}, {FORM_USER, u""}};
         },
         false},
        {[](Rig& r) { r.system.spooler.papers = {}; }, false},
        {[](Rig& r) { r.system.spooler.namesLeftOut = 1; }, false},
        {[](Rig& r) { r.system.spooler.queue.printerData = Ranges(1, u"3x5_9x14"); }, false},
        {[](Rig& r) { r.FailOnce("EnumFormsW", 1); }, false},
        {[](Rig& r) { r.devMode().autoManualDuplex = 2; }, false},
        {[](Rig& r) { r.devMode().pageDuplex = DMDUP_SIMPLEX; }, false},
        {[](Rig& r) { r.devMode().fitToPaper = 1; }, false},
        {[](Rig& r) { r.device->object.pPublicDM = nullptr; }, false},
    };
    for (const auto& each : cases) {
        const auto prepare = [&](Rig& rig) {
            rig.system.spooler.forms = {{FORM_BUILTIN, u"A4"}, {FORM_USER, u"Letter"}};
            each.first(rig);
        };
        EXPECT_EQ(Switches(prepare), each.second) << "row " << &each - cases;
    }
}

TEST(JobStorage, DecidesOnManualDuplexFirst) {
    Rig rig;
    rig.system.spooler.queue.printerData = Listed(1, Dwords({1}));
    rig.settings.publicDM.dmDuplex = DMDUP_VERTICAL;
    rig.Enable().devMode.autoManualDuplex = 1;
    Ask(rig, 3900, 1143);
    EXPECT_FALSE(rig.state().manualDuplexActive);
    EXPECT_EQ(At(Ask(rig, 3900, 1144).data(), 0x46C), 1U);
    EXPECT_TRUE(rig.state().manualDuplexActive);
}

void EnableHeldJob(Rig& rig) {
    rig.settings.features.insert({{"JobRetention", "TRUE"}, {"CVPJLEncoding", "7bitEncoding"}});
    rig.system.spooler.queue.printerData[u"CVPresetRoot\\CVRestrictedUserGuid"] =
        BytesOf(WideString(u"{guid}"));
    rig.Enable().devMode.retentionMode = RetentionMode::Store;
}

TEST(JobStorage, HandsOutTheNamesOnce) {
    Rig rig;
    EnableHeldJob(rig);
    CopyToField(rig.devMode().jobUserName, u"Zoë");
    CopyToField(rig.devMode().customJobName, u"A name of more than sixteen");
    rig.devMode().customJobNameOn = 5;
    rig.devMode().retentionB84 = 6;

    const std::string filled = BytesOf(u"Zo~" + WideString(13, 0)) +
                               BytesOf(WideString(u"A name of more t")) + Dwords({2, 1, 5, 6});
    EXPECT_EQ(Ask(rig, 3900, 1144), filled + std::string(1060, kCallers));
    EXPECT_EQ(rig.system.registry[kPresetKey][u"ShowJobStorageDlg"], Bytes("01"));

    rig.devMode().jobUserName[0] = 0;
    EXPECT_EQ(Ask(rig, 3900, 1144), std::string(1144, kCallers).replace(0x48, 4, Dwords({0})));
    EXPECT_EQ(FieldView(rig.devMode().jobUserName), u"UNTITLED");
}

TEST(JobStorage, HandsOutNoHalfOfASurrogatePair) {
    Rig rig;
    EnableHeldJob(rig);
    CopyToField(rig.devMode().customJobName, u"Fifteen letters\U00020BB7");
    EXPECT_EQ(Ask(rig, 3900, 1144).substr(0x22, 34),
              BytesOf(u"Fifteen letters" + WideString(1, 0)));
}

TEST(JobStorage, ShowsNothingThatIsNotWanted) {
    const std::function<void(Rig&)> cases[] = {
        [](Rig& r) { r.system.registry[kPresetKey][u"ShowJobStorageDlg"] = Bytes("00 01"); },
        [](Rig& r) { r.system.registry[kPresetKey][u"ShowJobStorageDlg"] = ""; },
        [](Rig& r) { r.system.spooler.queue.printerData.clear(); },
        [](Rig& r) { r.system.spooler.queue.printerData.begin()->second = std::string(520, 'g'); },
        [](Rig& r) { r.FailOnce("RegCreateKeyExW"); },
        [](Rig& r) { r.devMode().retentionMode = RetentionMode::Off; },
        [](Rig& r) { r.devMode().jobRetentionInstalled = 0; },
    };
    for (const auto& change : cases) {
        Rig rig;
        EnableHeldJob(rig);
        change(rig);
        EXPECT_EQ(At(Ask(rig, 3900, 1144).data(), 0x48), 0U) << "row " << &change - cases;
    }
}

void EnableManualDuplex(Rig& rig, const std::string& dialogModel) {
    rig.settings.features["CVManualDuplexDialogModel"] = dialogModel;
    rig.Enable().devMode.manualDuplexOn = 1;
    NumberSlots(rig.devMode(), 0x11A4, 0x1204);
}

TEST(JobStorage, CarriesTheValuesOfADialogThatIsNotModal) {
    const struct {
        SHORT orientation;
        DWORD layout708, layout720;
        bool userRotate;
        DWORD first;
    } cases[] = {{2, 0, 0, true, 0x11A4},
                 {1, 2, 0, true, 0x11AC},
                 {1, 1, 0, false, 0x11B4},
                 {1, 0, 2, true, 0x11BC}};
    for (const auto& [orientation, layout708, layout720, userRotate, first] : cases) {
        Rig rig;
        EnableManualDuplex(rig, "Modeless");
        rig.device->settings.publicDM.dmOrientation = orientation;
        rig.devMode().layout708 = layout708;
        rig.devMode().layout720 = layout720;
        rig.state().manualDuplexUserRotate = userRotate;
        EXPECT_EQ(Ask(rig, 3900, 1144).substr(0x54),
                  std::string(0x400, kCallers) + Dwords({first, first + 4, first + 32, first + 36,
                                                         first + 64, first + 68, 1, 0, 1}));

        rig.state().manualDuplexModal = true;
        EXPECT_EQ(Ask(rig, 3900, 1144).substr(0x54), std::string(1060, kCallers));
    }
}

constexpr std::string_view kShowDialog = "02 00 FF FF FF FF FF FF 00 01 00 00";

TEST(DuplexDialog, IsCalledWithTheWholeBlock) {
    Rig rig;
    EnableManualDuplex(rig, "Modal");
    Request(rig, "03 00 00 00 00 00 00 00 01 00 00");
    Request(rig, "03 00 00 00 00 00 00 00 01 00 00 00 00");
    EXPECT_EQ(rig.state().manualDuplexOrientation, 1);
    Request(rig, "03 00 FF FF FF FF FF FF 00 00 00 00");
    EXPECT_EQ(rig.state().manualDuplexOrientation, 3);
    EXPECT_TRUE(rig.state().manualDuplexDialogPending);

    Request(rig, kShowDialog);
    EXPECT_FALSE(rig.state().manualDuplexDialogPending);
    WideString resources = host::kDriverDirectory + u"CVJDQ417.DLL";
    WideString help = u"C:\\WINDOWS\\SYSTEM32\\SPOOL\\DRIVERS\\W32X86\\3\\PRINTER.HLP";
    resources.resize(255);
    help.resize(255);
    ASSERT_EQ(rig.system.modules.dialogsShown.size(), 1U);
    EXPECT_EQ(BytesOf(rig.system.modules.dialogsShown[0]),
              BytesOf(resources) + BytesOf(help) +
                  Dwords({0x11A4, 0x11A8, 0x11C4, 0x11C8, 0x11E4, 0x11E8, 1, 1, 1}));
}

TEST(DuplexDialog, IsOnlyLoadedByFullPath) {
    const WideString usual = host::kDriverDirectory + u"CVJRK417.DLL";
    const struct {
        std::function<void(Rig&)> change;
        std::vector<WideString> loads;
        std::size_t dialogs;
    } cases[] = {
        {[](Rig& r) { r.FailOnce("GetPrinterDriverW"); }, {usual}, 1},
        {[](Rig& r) { r.system.spooler.driverPath = u"drivers\\UNIDRV.DLL"; }, {usual}, 1},
        {[](Rig& r) { r.system.spooler.driverPath = u"\\\\hub\\print$\\U"; },
         {u"\\\\hub\\print$\\CVJRK417.DLL"},
         0},
        {[](Rig& r) { r.system.spooler.driverPath = r.system.modules.plugin = u"BARE.DLL"; },
         {},
         0},
        {[](Rig& r) { r.system.spooler.dependentFiles = {WideString(300, u'h') + u".hlp"}; },
         {usual},
         1},
        {[](Rig& r) { r.devMode().duplexImages[2][0][1] = 0; }, {usual}, 0},
        {[](Rig& r) { r.FailOnce("GetProcAddress"); }, {usual}, 0},
        {[](Rig& r) { r.state().manualDuplexModal = false; }, {}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Rig rig;
        EnableManualDuplex(rig, "Modal");
        each.change(rig);
        Request(rig, kShowDialog);
        EXPECT_EQ(rig.system.modules.loadAttempts, each.loads);
        EXPECT_EQ(rig.system.modules.dialogsShown.size(), each.dialogs);
    }
}

// Held, watermarked jobs on Letter, which this printer cannot turn.
struct BusyRig : Rig {
    BusyRig() : Rig(Features{{"ManualDuplex", "TRUE"}, {"CVJobAccounting", "CVJOBACCT_JOBACNT"}}) {
        system.spooler.queue.printerData = Listed(1, Dwords({1}));
        system.spooler.queue.printProcessor = host::kMakerPrintProcessor;
        settings.publicDM.dmDuplex = DMDUP_VERTICAL;
        settings.choose = [](PrivateDevMode& chosen) {
            chosen.autoManualDuplex = chosen.watermarkOn = chosen.customJobNameOn = 1;
            chosen.retentionMode = RetentionMode::Store;
            CopyToField(chosen.jobUserName, u"Zoë");
            CopyToField(chosen.watermarkText, u"A");
        };
        EnableHeldJob(*this);
    }

    void Step(const std::string& step) {
        if (step == "start") device->BeginDocument();
        if (step == "end") device->EndDocument();
        if (step == "page") device->PrintPage();
        if (step == "3886") answers.push_back(Ask(*this, 3886, 1864));
        if (step == "3900") answers.push_back(Ask(*this, 3900, 1144));
        if (step == "3888") host::SendPageInfo(*device, host::PlacePage(1, 1, 1));
        if (step == "dialog") Request(*this, "01 00 00 00 00 00 00 00 01 00 00 00");
        if (step == "sideways") Request(*this, "02 00 00 00 00 00 00 00 00 00 00 00");
        if (step == "raw") system.spooler.datatype = u"RAW";
        if (step == "refuse") device->unidrvResult = FALSE;
        if (step == "portrait" || step == "landscape") {
            settings.publicDM.dmOrientation =
                step == "portrait" ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
            Enable();
        }
    }

    // Runs the next job. Answers its bytes and what its escapes said.
    std::pair<std::string, Lines> Run(const std::string& steps) {
        job = system.StartJob(u"Report");
        system.spooler.datatype = host::SpoolerData().datatype;
        device->unidrvResult = TRUE;
        answers.clear();
        std::istringstream words(steps);
        for (std::string step; words >> step;) Step(step);
        return {job.spool, answers};
    }

    Lines answers;
};

TEST(NextJob, PrintsAndAnswersAsOnANewDevice) {
    const char* jobs[] = {
        "3886 3900 3888 start page dialog 3888 page end",
        "start 3900 3886 page sideways page dialog page 3888 end",
        "start page end",
        "raw start 3888 page end",
        "sideways 3886 start page end",
        "3886 landscape start page end portrait",
        "start 3886 page landscape page end portrait",
        "3886 3900 refuse start",
    };
    for (const char* next : jobs) {
        const auto alone = BusyRig().Run(next);
        for (const char* earlier : jobs) {
            BusyRig rig;
            rig.Run(earlier);
            EXPECT_TRUE(rig.Run(next) == alone) << next << ", after " << earlier;
        }
    }

    BusyRig rig;
    const auto unfinished = rig.Run("start 3900 3888 page dialog page");
    EXPECT_TRUE(rig.Run("start 3900 3888 page dialog page") == unfinished);
}

TEST(NextJob, IsTurnedByItsOwnOrientation) {
    const std::pair<const char*, const char*> cases[] = {
        {"3886 start page end", "BeginPage 2 0"},
        {"3886 landscape start page end", "BeginPage 1 0"},
        {"3886 start landscape page end", "BeginPage 3 0"},
        {"3900 landscape start page end", "BeginPage 3 0"},
        {"3886 sideways start page end", "BeginPage 0 0"}};
    for (const auto& [steps, beginPage] : cases) {
        BusyRig rig;
        rig.Run("3886 start page dialog page end");
        rig.Run(steps);
        EXPECT_THAT(Describe(rig.Printed().All("BeginPage")), ElementsAre(beginPage)) << steps;
    }
}

TEST(ManualDuplex, LastsThroughAResetToAnotherPaper) {
    BusyRig rig;
    rig.settings.publicDM.dmPaperSize = 9;  // for the device that the reset brings
    const Lines answers = rig.Run("3900 start page dialog portrait 3886 3900 page end").second;
    EXPECT_EQ(At(answers.at(1).data(), 0x67C), 1U);
    EXPECT_EQ(At(answers.at(2).data(), 0x48), 0U) << "the names were handed out before";
    EXPECT_THAT(Describe(rig.Printed().All("BeginPage")),
                ElementsAre("BeginPage 2 0", "BeginPage 0 0"));
    EXPECT_EQ(At(rig.Run("3886").second.at(0).data(), 0x67C), 0U);
}

}  // namespace
}  // namespace test
