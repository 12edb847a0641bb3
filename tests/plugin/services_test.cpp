// The small services that reach Unidrv, the spooler and the system.
#include "plugin/core/driver_services.h"
#include "plugin/core/spooler.h"
#include "plugin/core/system.h"
#include "support/rig.h"

namespace test {
namespace {

TEST(Services, TellsPortsApart) {
    const std::pair<WideString, int> cases[] = {
        {u"lpt1:", 1}, {u"LPT3:,LPT2:", 2}, {u"LPT3:", 3},  {u"FILE:,USB:", 4},
        {u"DOT4:", 5}, {u"FILE:", 6},       {u"USB001", 0}, {u"", 0}};
    for (const auto& [port, kind] : cases) {
        Rig rig;
        rig.system.spooler.queue.port = port;
        EXPECT_EQ(GetPortKind(rig.job.printer), static_cast<PortKind>(kind));
    }
}

TEST(Services, KnowsTheCountriesThatUseLetter) {
    Rig rig;
    for (const WCHAR* country : {u"1", u"2", u"50", u"59", u"500", u"599", u""}) {
        rig.system.locale.country = country;
        EXPECT_FALSE(IsA4Locale());
    }
    for (const WCHAR* country : {u"3", u"49", u"60", u"499", u"600"}) {
        rig.system.locale.country = country;
        EXPECT_TRUE(IsA4Locale());
    }
    rig.FailOnce("GetLocaleInfoW", 1);
    EXPECT_FALSE(IsA4Locale());
}

TEST(Services, OpensAPrinterByNameWithoutAHandle) {
    Rig rig;
    WideString name = u"Office Printer";
    const auto queue = GetPrinterInfo2Ex(nullptr, name.data());
    ASSERT_TRUE(queue);
    EXPECT_EQ(ViewOf(queue->pPortName), u"LPT1:");
    name = u"Another";
    EXPECT_FALSE(GetDriverInfo3Ex(nullptr, name.data()));
}

TEST(Services, FindsFilesBesideTheDriver) {
    const WideString deep = u"C:\\" + WideString(600, u'd');
    const std::array<WideString, 3> cases[] = {{u"C:\\d\\UNIDRV.DLL", u"X.DLL", u"C:\\d\\X.DLL"},
                                               {u"C:\\d\\UNIDRV.DLL", u"", u"C:\\d"},
                                               {deep + u"\\U", u"X", deep + u"\\X"},
                                               {u"\\\\UNIDRV.DLL", u"X", u""},
                                               {u"UNIDRV.DLL", u"X", u""},
                                               {u"", u"X", u""}};
    for (const auto& [driverPath, name, expected] : cases) {
        Rig rig;
        rig.system.spooler.driverPath = driverPath;
        EXPECT_EQ(ViewOf(GetDriverDirectoryFile(rig.job.printer, name).get()), expected);
    }
    EXPECT_EQ(GetUpperFileName(u"plain.dll").view(), u"PLAIN.DLL");
    EXPECT_EQ(GetUpperFileName(deep).view(), WideString(255, u'D'));
}

TEST(Services, ReadsStandardVariablesWithoutTheHelperToo) {
    Rig rig;
    rig.settings.publicDM.dmCopies = 7;
    rig.Enable();
    rig.state().helper = nullptr;
    DWORD copies = 0;
    EXPECT_TRUE(GetStandardVariable(rig.device->object, SVI_COPIES, copies));
    EXPECT_EQ(copies, 7U);
}

TEST(Services, ParsesNumbersAsTheCLocaleDoes) {
    const std::tuple<WideView, LONG, double> cases[] = {{u" +8.27 in", 8, 8.27},
                                                        {u"-.5", 0, -0.5},
                                                        {u"8,5", 8, 8},
                                                        {u"14e-1", 14, 1.4},
                                                        {u"3e", 3, 3},
                                                        {u"wide", 0, 0},
                                                        {u"99999999999", INT32_MAX, 99999999999.0}};
    for (const auto& [text, integer, decimal] : cases) {
        EXPECT_EQ(ParseInteger(text), integer);
        EXPECT_EQ(ParseDecimal(text), decimal);
    }
}

}  // namespace
}  // namespace test
