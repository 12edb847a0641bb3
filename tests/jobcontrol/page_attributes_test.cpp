// The Orientation and MediaType attributes.
#include "jobcontrol/page_attributes.h"
#include "support/rig.h"

namespace test {
namespace {

TEST(Orientation, CombinesRotationStaplingAndManualDuplex) {
    const struct {
        SHORT paper;
        const char* stapling;
        DWORD index, rotate180, booklet, manualDuplex;
        bool dialogPending;
        const char* bytes;
    } cases[] = {
        {1, "", 1, 0, 0, 0, true, "C0 00 F8 28"},
        {1, "", 1, 5, 0, 0, true, "C0 02 F8 28"},
        {2, "", 2, 0, 0, 0, true, "C0 01 F8 28"},
        {2, "Corner", 2, 0, 0, 0, true, "C0 03 F8 28"},
        {2, "Corner", 4, 1, 0, 0, true, "C0 01 F8 28"},
        {2, "none", 2, 0, 0, 0, true, "C0 01 F8 28"},
        {2, "Corner", 3, 0, 0, 0, true, "C0 01 F8 28"},
        {1, "Corner", 2, 0, 0, 0, true, "C0 00 F8 28"},
        {2, "Corner", 2, 0, 1, 0, true, "C0 01 F8 28"},
        {1, "", 1, 0, 0, 1, true, "C0 02 F8 28"},
        {1, "", 1, 0, 0, 1, false, "C0 00 F8 28"},
        {2, "Corner", 2, 0, 0, 1, false, "C0 01 F8 28"},
        {0, "", 1, 0, 0, 0, true, ""},
    };
    for (const auto& each : cases) {
        Rig rig(Features{{"Stapling", each.stapling}});
        rig.settings.publicDM.dmOrientation = each.paper;
        PrivateDevMode& devMode = rig.Enable().devMode;
        devMode.pagesPerSheetIndex = each.index;
        devMode.rotate180 = each.rotate180;
        devMode.booklet = each.booklet;
        devMode.manualDuplexOn = each.manualDuplex;
        rig.state().manualDuplexDialogPending = each.dialogPending;
        EXPECT_EQ(rig.Callback(2), Bytes(each.bytes)) << "row " << &each - cases;
    }
}

TEST(Orientation, TurnsTheBackSideByOrientationBindingAndLayout) {
    std::string answers;
    DeviceState state = {};
    PrivateDevMode devMode = {};
    for (const int orientation : {1, 2, 3}) {
        state.manualDuplexOrientation = static_cast<SHORT>(orientation);
        for (const DWORD binding : {0U, 7U}) {
            devMode.bindingFlag = binding;
            for (const auto& [index, booklet] : {std::pair{3U, 0U}, {4U, 1U}, {2U, 1U}}) {
                devMode.pagesPerSheetIndex = index;
                devMode.booklet = booklet;
                answers += NeedsBackSideRotation(state, devMode) ? '1' : '0';
            }
            answers += ' ';
        }
    }
    // Each group: four pages, six pages, a booklet of two.
    EXPECT_EQ(answers, "100 010 010 100 000 000 ");
}

TEST(MediaType, NamesEveryEntryWithTheChosenId) {
    const struct {
        std::vector<host::Capability> list;
        std::size_t namesLeftOut;
        std::string bytes;
    } cases[] = {
        {{{1, u"Plain"}, {7, u"é"}}, 0, Bytes("C8 C1 02 00 C3 A9 F8 27")},
        {{{7, u""}, {7, u" "}, {7, u"A"}}, 0, Bytes("C8 C1 00 00 F8 27  C8 C1 01 00 41 F8 27")},
        {{{7, WideString(64, u'n')}, {8, u"Next"}},
         0,
         Bytes("C8 C1 40 00") + std::string(64, 'n') + Bytes("F8 27")},
        {{{7, u"A"}, {8, u"B"}}, 1, ""},
        {{{8, u"B"}}, 0, ""},
        {{}, 0, ""},
    };
    for (const auto& each : cases) {
        Rig rig;
        rig.system.spooler.queue.mediaTypes = each.list;
        rig.system.spooler.namesLeftOut = each.namesLeftOut;
        rig.settings.publicDM.dmMediaType = 7;
        rig.Enable();
        EXPECT_EQ(rig.Callback(11), each.bytes);
    }
}

}  // namespace
}  // namespace test
