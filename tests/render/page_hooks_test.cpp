// The document, page and text hooks, and what all twelve do with a call they cannot serve.
#include "print_processor.h"
#include "support/rig.h"

namespace test {
namespace {

// A letter for each thing that frames a page: Begin, a page's Text, Unidrv's own flush, End.
std::string Framing(const host::PrintedJob& job) {
    const std::map<std::string, char> letters = {
        {"BeginPage", 'B'}, {"Text", 'T'}, {"Comment", 'f'}, {"EndPage", 'E'}};
    std::string framing;
    for (const host::Operation& operation : job.operations) {
        if (letters.contains(operation.name)) framing += letters.at(operation.name);
    }
    return framing;
}

std::string Repeat(const std::string& text, DWORD times) {
    return times == 0 ? "" : text + Repeat(text, times - 1);
}

void PrintLabelledPage(Rig& rig) {
    rig.device->PrintPage([&] { rig.device->Label({0, 0}, "x"); });
}

TEST(SheetMode, MergesPagesWhateverTheBandingAndAcrossAReset) {
    const DWORD pagesByIndex[] = {1, 1, 2, 4, 6, 9, 16, 16, 1};
    for (DWORD index = 0; index < std::size(pagesByIndex); ++index) {
        for (const bool banded : {false, true}) {
            const DWORD pages = pagesByIndex[index];
            Rig rig;
            rig.settings.banded = banded;
            rig.settings.choose = [=](PrivateDevMode& chosen) {
                chosen.pagesPerSheetIndex = index;
            };
            rig.EnableSheetMode().BeginDocument();
            for (DWORD page = 1; page <= 2 * pages; ++page) {
                PrintLabelledPage(rig);
                if (page == pages + 1) rig.Enable();
            }
            rig.device->EndDocument();

            const std::string sheet =
                "B" + (banded ? Repeat("Tf", pages) : Repeat("T", pages) + "f") + "E";
            EXPECT_EQ(Framing(rig.Printed()), sheet + sheet) << index;
            const Lines& calls = rig.job.unidrvCalls;
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "NextBand"), banded ? 4 * pages : 0);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "SendPage"), banded ? 0 : 2);
        }
    }
}

TEST(SheetMode, NeedsTheMakersProcessorAndAJobThatIsNotRaw) {
    const std::pair<std::function<void(Rig&)>, bool> cases[] = {
        {[](Rig& r) { r.system.spooler.datatype = u""; }, true},
        {[](Rig& r) { r.FailOnce("GetJobW"); }, true},
        {[](Rig& r) { r.system.spooler.datatype = u"raw"; }, false},
        {[](Rig& r) { r.devMode().spoolKind = SpoolKind::StandardProcessor; }, false},
        {[](Rig& r) { r.devMode().booklet = 1; }, false},
        {[](Rig& r) { r.devMode().booklet = r.devMode().manualDuplexOn = 1; }, true},
        {[](Rig& r) { r.devMode().booklet = r.state().manualDuplexActive = true; }, true},
        {[](Rig& r) { r.devMode().booklet = r.device->settings.publicDM.dmDuplex = 2; }, true},
    };
    for (const auto& each : cases) {
        Rig rig;
        rig.EnableSheetMode().devMode.pagesPerSheetIndex = 2;
        each.first(rig);
        host::PlayDocument(*rig.device, 2, 1);
        EXPECT_EQ(Framing(rig.Printed()), each.second ? "BTTfE" : "BTfEBTfE")
            << "row " << &each - cases;
    }
}

TEST(SheetMode, LeavesAHalfFilledSheetToThePrintProcessor) {
    Rig rig;
    rig.EnableSheetMode().devMode.pagesPerSheetIndex = 3;
    rig.device->unidrvResult = FALSE;
    EXPECT_FALSE(rig.device->CallHook<DrvPageFn>(INDEX_DrvStartPage));
    EXPECT_TRUE(rig.device->CallHook<DrvPageFn>(INDEX_DrvSendPage));
    EXPECT_TRUE(rig.device->CallHook<DrvPageFn>(INDEX_DrvStartPage));
    rig.device->EndDocument();
    EXPECT_THAT(rig.job.unidrvCalls, ElementsAre("StartPage", "EndDoc"));
}

TEST(SheetMode, SwitchesTheColorSpaceWithinASheet) {
    Rig rig;
    rig.EnableSheetMode().devMode.pagesPerSheetIndex = 3;
    const std::pair<const char*, const char*> pages[] = {
        {"mono", nullptr}, {"Color", "C0 02 F8 03 6A"}, {"Other", ""},
        {"", ""},          {"Mono", nullptr},           {"Mono", "C0 01 F8 03 6A"}};
    for (const auto& [mode, bytes] : pages) {
        rig.device->settings.features["ColorMode"] = mode;
        const std::size_t writes = rig.job.writes.size();
        const std::string start =
            rig.Capture([&] { rig.device->CallHook<DrvPageFn>(INDEX_DrvStartPage); });
        if (bytes != nullptr) {
            EXPECT_EQ(start, Bytes(bytes));
        } else {  // a sheet's first page: the Orientation attribute is all that we write
            EXPECT_EQ(rig.job.writes.size(), writes + 1);
        }
    }
}

TEST(EndPage, CarriesTheCopyCountWhereBandedOrMerged) {
    const struct {
        const char* mopier;
        SHORT collate;
        bool banded, sheetMode;
        const char* endPage;
    } cases[] = {
        {"", 0, false, false, "EndPage"},           {"", 0, true, false, "EndPage 3"},
        {"", 0, false, true, "EndPage 3"},          {"", 1, true, true, "EndPage 1"},
        {"installed", 0, true, false, "EndPage 3"}, {"INSTALLED", 1, true, false, "EndPage 1"},
        {"INSTALLED", 2, true, false, "EndPage 1"}, {"NOTINSTALLED", 1, true, false, "EndPage 3"},
        {"TRUE", 0, true, false, "EndPage 1"},
    };
    for (const auto& each : cases) {
        Rig rig(Features{{"DeviceIsMopier", each.mopier}});
        rig.settings.publicDM.dmCopies = 3;
        rig.settings.publicDM.dmCollate = each.collate;
        rig.settings.banded = each.banded;
        host::PlayDocument(each.sheetMode ? rig.EnableSheetMode() : rig.Enable(), 1, 1);
        EXPECT_THAT(Describe(rig.Printed().All("EndPage")), ElementsAre(each.endPage))
            << "row " << &each - cases;
    }
}

TEST(StartDoc, BeginsEachNewJobAfresh) {
    Rig rig(Features{{"JobRetention", "TRUE"}});
    rig.settings.choose = [](PrivateDevMode& chosen) {
        chosen.retentionMode = RetentionMode::Private;
        chosen.pagesPerSheetIndex = 2;
        chosen.watermarkOn = 1;
    };
    rig.EnableSheetMode();
    for (const WCHAR* text : {u"A", u"A", u"é", u"é"}) {
        CopyToField(rig.devMode().watermarkText, text);
        host::PlayDocument(*rig.device, 2, 2);
        const host::PrintedJob printed = rig.Printed();
        EXPECT_THAT(printed.pjl, testing::Contains("@PJL SET HOLDKEY=\"0000\"\n"));
        EXPECT_EQ(printed.All("BeginFontHeader").size(), 1U);

        rig.device->CallHook<DrvPageFn>(INDEX_DrvStartPage);  // a page that is abandoned
        rig.job = rig.system.StartJob(u"Next");
    }
}

TEST(StartDoc, KeepsTheJobForAnIdThatIsZeroOrTheSame) {
    Rig rig;
    rig.job.documentName = WideString(300, u'n');
    rig.Enable().BeginDocument();
    rig.device->PrintPage();
    WideString other = u"Other";
    rig.device->CallHook<DrvStartDocFn>(INDEX_DrvStartDoc, other.data(), 0U);
    rig.device->CallHook<DrvStartDocFn>(INDEX_DrvStartDoc, nullptr, rig.job.id);
    EXPECT_EQ(FieldView(rig.state().documentName), WideString(255, u'n'));
    EXPECT_EQ(rig.state().pageCount, 1U);
}

TEST(TextOut, TurnsPlainTextBlackWhenAsked) {
    RECTL rect = {};
    const struct {
        const char* setting;
        RECTL *extra, *opaque;
        ULONG before, after;
    } cases[] = {
        {"true", nullptr, nullptr, 0xFF, 0},
        {"true", nullptr, nullptr, 0xFFFFFFFF, 0},
        {"true", nullptr, nullptr, 0xFFFFFF, 0xFFFFFF},
        {"true", &rect, nullptr, 0xFF, 0xFF},
        {"true", nullptr, &rect, 0xFF, 0xFF},
        {"FALSE", nullptr, nullptr, 0xFF, 0xFF},
    };
    for (const auto& each : cases) {
        Rig rig(Features{{"TextAsBlack", each.setting}});
        BRUSHOBJ brush = {each.before, nullptr, 0};
        rig.Enable().CallHook<DrvTextOutFn>(INDEX_DrvTextOut, nullptr, nullptr, nullptr, each.extra,
                                            each.opaque, &brush, nullptr, nullptr, 0U);
        EXPECT_EQ(brush.iSolidColor, each.after) << "row " << &each - cases;
    }
}

// Calls one hook with arguments that all differ, and says what became of the call.
template <class Result, class... Arguments>
std::string Probe(Rig& rig, ULONG index, Result (*)(SURFOBJ*, Arguments...)) {
    std::array<SURFOBJ, 13> targets = {};
    std::size_t used = 0;
    [[maybe_unused]] const auto next = [&]<class T>(std::type_identity<T>) {
        if constexpr (std::is_pointer_v<T>) {
            SURFOBJ* target = &targets.at(used++);
            return std::is_same_v<T, STROBJ*> ? nullptr : reinterpret_cast<T>(target);
        } else {
            return static_cast<T>(1000 + used++);
        }
    };
    const std::tuple<Arguments...> values{next(std::type_identity<Arguments>())...};

    rig.job.unidrvCalls.clear();
    SetLastError(0);
    rig.device->unidrvResult = 77;
    return std::apply(
        [&](auto... given) -> std::string {
            const auto result =
                rig.device->CallHook<Result(SURFOBJ*, Arguments...)>(index, given...);
            if (rig.job.unidrvCalls.empty())
                return result == 0 && GetLastError() == 13 ? "refused" : "lost";
            const std::vector<std::uintptr_t> words = {host::ToWord(given)...};
            return result == 77 && rig.device->unidrvArguments == words ? rig.job.unidrvCalls.at(0)
                                                                        : "changed";
        },
        values);
}

template <class Function>
std::string Probe(Rig& rig, ULONG index) {
    return Probe(rig, index, static_cast<Function*>(nullptr));
}

Lines ProbeAll(Rig& rig) {
    return {Probe<DrvCopyBitsFn>(rig, INDEX_DrvCopyBits),
            Probe<DrvBitBltFn>(rig, INDEX_DrvBitBlt),
            Probe<DrvStretchBltFn>(rig, INDEX_DrvStretchBlt),
            Probe<DrvStretchBltROPFn>(rig, INDEX_DrvStretchBltROP),
            Probe<DrvTextOutFn>(rig, INDEX_DrvTextOut),
            Probe<DrvPageFn>(rig, INDEX_DrvStartPage),
            Probe<DrvPageFn>(rig, INDEX_DrvSendPage),
            Probe<DrvEscapeFn>(rig, INDEX_DrvEscape),
            Probe<DrvStartDocFn>(rig, INDEX_DrvStartDoc),
            Probe<DrvEndDocFn>(rig, INDEX_DrvEndDoc),
            Probe<DrvBandFn>(rig, INDEX_DrvNextBand),
            Probe<DrvBandFn>(rig, INDEX_DrvStartBanding)};
}

TEST(Hooks, HandTheirCallsOnUnchanged) {
    Rig rig;
    rig.Enable();
    EXPECT_THAT(ProbeAll(rig), ElementsAre("CopyBits", "BitBlt", "StretchBlt", "StretchBltROP",
                                           "TextOut", "StartPage", "SendPage", "Escape", "StartDoc",
                                           "EndDoc", "NextBand", "StartBanding"));

    rig.device->object.pOEMDM = nullptr;
    EXPECT_THAT(ProbeAll(rig), ElementsAre("CopyBits", "BitBlt", "StretchBlt", "StretchBltROP",
                                           "TextOut", "refused", "SendPage", "refused", "refused",
                                           "refused", "refused", "StartBanding"));
}

TEST(Hooks, AllocateNothingForACallThatIsOnlyForwarded) {
    Rig rig(Features{{"JPEGEnable", "Maximum"}});
    rig.Enable();
    rig.system.fails = [](std::string_view call) {
        EXPECT_THAT(call, testing::Not(testing::AnyOf("LocalAlloc", "malloc", "new", "new[]")));
        return false;
    };
    EXPECT_EQ(Probe<DrvBitBltFn>(rig, INDEX_DrvBitBlt), "BitBlt");
    EXPECT_EQ(Probe<DrvTextOutFn>(rig, INDEX_DrvTextOut), "TextOut");
    EXPECT_EQ(Probe<DrvEscapeFn>(rig, INDEX_DrvEscape), "Escape");
    EXPECT_EQ(Probe<DrvBandFn>(rig, INDEX_DrvNextBand), "NextBand");
}

TEST(Hooks, RefuseACallThatHasNowhereToGo) {
    Rig rig;
    rig.Enable();
    rig.state().unidrvFunctions = {};
    EXPECT_THAT(ProbeAll(rig), testing::Each("refused"));

    DEVOBJ stateless = {};
    for (DEVOBJ* device : {&stateless, static_cast<DEVOBJ*>(nullptr)}) {
        rig.device->surface.dhpdev = device;
        EXPECT_THAT(ProbeAll(rig), testing::Each("refused"));
    }
    EXPECT_EQ(rig.job.spool, "");
}

}  // namespace
}  // namespace test
