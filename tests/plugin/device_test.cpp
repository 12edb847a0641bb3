// Device enable, reset and disable, and the features that they read.
#include "support/rig.h"
#include "unidrv_functions.h"

namespace test {
namespace {

TEST(DeviceEnable, FailsWithoutLeavingState) {
    struct Arguments {
        DEVOBJ object;
        GDIINFO* gdiInfo;
        DRVENABLEDATA* table;
    };
    const std::function<void(Rig&, Arguments&)> faults[] = {
        [](Rig&, Arguments& a) { a.object.pOEMDM = nullptr; },
        [](Rig&, Arguments& a) { a.object.pPublicDM = nullptr; },
        [](Rig&, Arguments& a) { a.gdiInfo = nullptr; },
        [](Rig&, Arguments& a) { a.table = nullptr; },
        [](Rig&, Arguments& a) { a.table->pdrvfn = nullptr; },
        [](Rig& rig, Arguments&) { rig.driver->plugin().DisableDriver(); },
    };
    for (const auto& fault : faults) {
        Rig rig;
        DRVENABLEDATA table = host::UnidrvTable();
        Arguments a = {rig.Enable().object, &rig.settings.gdiInfo, &table};
        fault(rig, a);
        const auto enable = [&](DEVOBJ* object, void** state) {
            return rig.driver->plugin().EnablePDEV(object, nullptr, 0, nullptr, 0, a.gdiInfo, 0,
                                                   nullptr, a.table, state);
        };
        void* state = &rig;
        EXPECT_EQ(enable(nullptr, &state), E_FAIL);
        EXPECT_EQ(enable(&a.object, nullptr), E_POINTER);
        EXPECT_EQ(enable(&a.object, &state), E_FAIL);
        EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_DATA});
        EXPECT_EQ(state, nullptr);
        EXPECT_EQ(a.object.pdevOEM, nullptr);

        // Such a device has nothing to hand over, take over or free.
        EXPECT_EQ(rig.driver->plugin().ResetPDEV(&a.object, &rig.device->object), S_OK);
        EXPECT_EQ(rig.driver->plugin().ResetPDEV(&rig.device->object, &a.object), S_OK);
        EXPECT_EQ(rig.driver->plugin().DisablePDEV(&a.object), S_OK);
    }
}

TEST(DeviceEnable, RecordsPrinterFactsInTheDevMode) {
    const struct {
        Features features;
        std::size_t offset;
        DWORD before, after;
    } cases[] = {
        {{{"CVPrinterCode", "CVRT7340"}}, 0x00C, 0, 6},
        {{{"CVPrinterCode", "CVRT7340"}}, 0x00C, 4, 4},
        {{{"CVColorMode", "MONOCHROME_MODE"}}, 0x010, 0, 1},
        {{{"CVPDLType", "PDL_PCL3"}}, 0x014, 0, 4},
        {{{"CVPDLType", "pdl_pcl6"}}, 0x014, 0, 0},
        {{{"CVMaxResolution", "PDM_600DPI"}}, 0xBC4, 0, 3},
        {{{"JobRetention", "true"}}, 0x728, 0, 1},
        {{{"JobRetention", std::string(256, 'x')}}, 0x728, 1, 0},
        {{{"TTAsBitmapsSetting", "ttmodebitmap"}}, 0x1204, 2, 1},
        {{{"TTAsBitmapsSetting", "Other"}}, 0x1204, 1, 2},
        {{}, 0x1204, 1, 1},
        {{{"ManualDuplex", "INSTALLED"}}, 0x710, 1, 1},
        {{{"ManualDuplex", "NotInstalled"}}, 0x710, 1, 0},
        {{{"ManualDuplex", "FALSE"}}, 0x724, 1, 0},
        {{}, 0x724, 1, 0},
    };
    for (const auto& each : cases) {
        Rig rig(each.features);
        rig.settings.choose = [&](PrivateDevMode& chosen) {
            std::memcpy(reinterpret_cast<char*>(&chosen) + each.offset, &each.before, 4);
        };
        EXPECT_EQ(At(&rig.Enable().devMode, each.offset), each.after)
            << testing::PrintToString(each.features);
    }
}

TEST(DeviceEnable, DetectsThePrintPath) {
    const struct {
        WideString processor, port, server;
        DWORD attributes, datatypes, processorKind, spoolKind;
    } cases[] = {
        {u"cvjmw555", u"LPT1:", u"", 0, 1, 1, 3},
        {u"WinPrint", u"", u"", 0, 1, 2, 2},
        {u"CVJMW555.dll", u"LPT1:", u"", 0, 2, 3, 1},
        {u"", u"LPT1:", u"", 0, 2, 3, 1},
        {u"CVJMW555", u"LPT1:,file:", u"", 0, 2, 1, 1},
        {u"CVJMW555", u"LPT1:", u"", 0x0002, 2, 1, 1},
        {u"CVJMW555", u"LPT1:", u"", 0x1000, 2, 1, 1},
        {u"CVJMW555", u"LPT1:", u"\\\\HUB", 0, 1, 1, 1},
        {u"CVJMW555", u"LPT1:", u"\\\\HUB", 0, 2, 1, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Rig rig;
        host::SpoolerData& spooler = rig.system.spooler;
        spooler.queue.printProcessor = each.processor;
        spooler.queue.port = each.port;
        spooler.server = each.server;
        spooler.attributes = each.attributes;
        spooler.datatypeCount = each.datatypes;
        rig.Enable();
        EXPECT_EQ(At(&rig.devMode(), 0x18), each.processorKind);
        EXPECT_EQ(At(&rig.devMode(), 0x24), each.spoolKind);
    }

    Rig rig;
    rig.FailOnce("GetPrinterW", 1);
    EXPECT_EQ(rig.EnableSheetMode().devMode.spoolKind, SpoolKind::Raw);
}

TEST(DeviceEnable, EmulatesMarginsForSimplexJobsOnly) {
    for (const SHORT duplex : {DMDUP_SIMPLEX, DMDUP_VERTICAL}) {
        Rig rig({{"CVEmulateOrbitonMargins", "true"}, {"CVAutoDuplexScaling", "No"}});
        rig.settings.publicDM.dmDuplex = duplex;
        rig.settings.gdiInfo.ptlPhysOffset = {120, 80};
        rig.settings.gdiInfo.ulHorzRes = 4880;  // 100 on the right
        rig.settings.gdiInfo.ulVertRes = 6370;  // 150 at the bottom
        rig.settings.gdiInfo.ulLogPixelsY = 300;
        const GDIINFO& gdi = rig.Enable().settings.gdiInfo;
        const DeviceState& state = rig.state();

        const std::array ours = {state.printableOffsetX, state.printableOffsetY,
                                 state.printableWidth, state.printableHeight};
        const std::array theirs = {gdi.ptlPhysOffset.x, gdi.ptlPhysOffset.y, LONG(gdi.ulHorzRes),
                                   LONG(gdi.ulVertRes)};
        if (duplex == DMDUP_SIMPLEX) {
            EXPECT_THAT(ours, ElementsAre(120, 150, 4860, 6300));
            EXPECT_THAT(theirs, ElementsAre(100, 50, 4900, 6500));
            EXPECT_EQ(state.autoDuplexScaling, AutoDuplexScaling{0});
        } else {
            EXPECT_THAT(ours, ElementsAre(120, 80, 4880, 6370));
            EXPECT_EQ(theirs, ours);
            EXPECT_EQ(state.autoDuplexScaling, AutoDuplexScaling{2});
        }
    }
}

TEST(DeviceEnable, WorksAroundTwoApplications) {
    const struct {
        std::string_view application;
        DWORD monochrome;
        ULONG colors, bitsAfter, colorsAfter;
    } cases[] = {
        {"Photoshp.exe", 0, 2, 24, 2},
        {"....Photoshp.exe", 1, 2, 8, 2},  // fills its field, without a terminator
        {"powerpnt.exe", 1, 2, 24, 256},
        {"POWERPNT.EXE", 0, 65536, 24, 65535},
        {"notepad.exe", 1, 65536, 24, 65536},
    };
    for (const auto& each : cases) {
        Rig rig;
        rig.settings.gdiInfo.ulNumColors = each.colors;
        rig.settings.choose = [&](PrivateDevMode& chosen) {
            each.application.copy(chosen.appName, sizeof chosen.appName);
            chosen.monochrome = each.monochrome;
        };
        const GDIINFO& gdi = rig.Enable().settings.gdiInfo;
        EXPECT_EQ(gdi.cBitsPixel, each.bitsAfter) << each.application;
        EXPECT_EQ(gdi.ulNumColors, each.colorsAfter) << each.application;
    }
}

TEST(DeviceReset, CarriesTheJobButNotTheDevice) {
    Rig rig({{"TextAsBlack", "TRUE"},
             {"CVPJLEncoding", "UTF8"},
             {"JPEGEnable", "Auto"},
             {"JobRetention", "TRUE"},
             {"CVPCL6PassThrough", "On"},
             {"DeviceIsMopier", "TRUE"}});
    rig.Enable().BeginDocument();
    rig.device->PrintPage();

    rig.settings.features = {{"JPEGEnable", "Maximum"}};
    rig.settings.gdiInfo.ulHorzRes = 1000;
    rig.Enable();
    const DeviceState& state = rig.state();
    EXPECT_EQ(state.pageCount, 1U);
    EXPECT_EQ(state.jobId, rig.job.id);
    EXPECT_EQ(FieldView(state.documentName), u"Report");
    EXPECT_EQ(FieldView(state.userName), u"UNTITLED");
    EXPECT_TRUE(state.textAsBlack && state.mopier);

    EXPECT_EQ(state.printableWidth, 1000);
    EXPECT_EQ(state.jpegMode, JpegMode::Maximum);
    EXPECT_EQ(state.pjlEncoding, PjlEncoding::Invalid);
    EXPECT_FALSE(state.passThroughAllowed || state.retentionSent);
}

}  // namespace
}  // namespace test
