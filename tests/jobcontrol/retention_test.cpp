// The job-retention block and the names in it.
#include "support/rig.h"

namespace test {
namespace {

const Features kInstalled = {{"JobRetention", "INSTALLED"}};

std::string Block(Rig& rig, DWORD mode, const Choice& choose = {}) {
    rig.settings.jobCallbacks = {};
    rig.Enable().devMode.retentionMode = RetentionMode{mode};
    if (choose) choose(rig.devMode());
    rig.device->BeginDocument();
    return rig.Callback(4);
}

TEST(Retention, WritesTheBlockOfEachModeOnce) {
    const std::string names = "@PJL SET USERNAME=\"UNTITLED\"\n@PJL SET JOBNAME=\"Report\"\n";
    const auto key = [](const std::string& pin) {
        return "@PJL SET HOLDTYPE=PRIVATE\n@PJL SET HOLDKEY=\"" + pin + "\"\n";
    };
    const struct {
        DWORD mode, printerCode, pinRequired;
        LONG pin;
        std::string block;
    } cases[] = {
        {0, 0, 1, 7, "@PJL SET HOLD=OFF\n"},
        {1, 3, 1, 7, "@PJL SET HOLD=PROOF\n" + names},
        {1, 4, 1, 7, "@PJL SET HOLDJOB=ON\n" + names},
        {2, 0, 0, 7, "@PJL SET HOLD=ON\n" + key("0007") + names},
        {2, 0, 0, -7, "@PJL SET HOLD=ON\n" + key("-007") + names},
        {2, 0, 0, 1234567890, "@PJL SET HOLD=ON\n" + key("123456789") + names},
        {3, 0, 1, 7, "@PJL SET HOLD=ON\n@PJL SET HOLDTYPE=PUBLIC\n" + names},
        {4, 0, 0, 7, "@PJL SET HOLD=STORE\n" + names},
        {4, 0, 2, 12345, "@PJL SET HOLD=STORE\n" + key("12345") + names},
        {5, 0, 1, 7, ""},
    };
    for (const auto& each : cases) {
        Rig rig(kInstalled);
        const auto choose = [&](PrivateDevMode& chosen) {
            chosen.printerCode = PrinterCode{each.printerCode};
            chosen.pinRequired = each.pinRequired;
            chosen.pin = each.pin;
        };
        EXPECT_EQ(Block(rig, each.mode, choose), each.block);
        EXPECT_EQ(rig.Callback(4), "");
    }

    Rig withoutRetention;
    EXPECT_EQ(Block(withoutRetention, 2), "");
}

TEST(Retention, NamesAJobAfterItsTitleOrElseItsTime) {
    const struct {
        WideString title;
        std::string encoding, shortDate, name;
    } cases[] = {
        {u"Microsoft Word - Quarterly report.doc", "", "", "Quarterly report"},
        {u"Word Pro - 123456", "", "", "Word Pro - 12345"},
        {u"Word Pro - 1234567", "", "", "1234567"},
        {u"word pro - 1234567", "", "", "word pro - 12345"},
        {u"1-2-3 - Word Pro - a\\b", "", "", "Word Pro - a\\b"},
        {u"http://somewhere/dir\\page", "", "", "page"},
        {u"", "", "%-m/%-d/%Y", "12/10/2026 00:05"},
        {u"一二三", "", "%-y. %-d.%-m.", "26/ 10/12 00:05"},
        {u"C:\\a\\long\\directory\\", "UTF8", "%Y-%m-%d", "2026~12~10 00:05"},
        {u"", "", "%u.%m", "04/12/ 00:05"},
    };
    for (const auto& each : cases) {
        Rig rig({{"JobRetention", "TRUE"}, {"CVPJLEncoding", each.encoding}});
        rig.job.documentName = each.title;
        rig.system.locale.shortDate = each.shortDate;
        rig.system.spooler.submitted.wHour = 23;  // the next day, where the user is
        EXPECT_THAT(Block(rig, 3), HasSubstr("JOBNAME=\"" + each.name + "\"\n"));
    }
}

TEST(Retention, StillHoldsAJobWhoseNamesCannotBeMade) {
    const std::array<std::string, 2> cases[] = {
        {"GetJobW", "UNTITLED"}, {"GetDateFormatW", " 14:05"}, {"WideCharToMultiByte", ""}};
    for (const auto& each : cases) {
        Rig rig(kInstalled);
        rig.job.documentName = u"";
        const auto fail = [&](PrivateDevMode&) {
            rig.system.fails = [&](std::string_view call) { return call == each[0]; };
        };
        const std::string block = Block(rig, 2, fail);
        EXPECT_THAT(block, HasSubstr("HOLDKEY=\"0000\"\n"));
        EXPECT_THAT(block, HasSubstr("JOBNAME=\"" + each[1] + "\"\n"));
    }
}

TEST(Retention, CutsAndSanitizesTheNamesThatTheUserGave) {
    std::string sixteenIdeographs;
    for (int i = 0; i < 16; ++i) sixteenIdeographs += "一";
    const struct {
        DWORD custom;
        WideString user, jobName;
        std::string userSent, jobSent;
    } cases[] = {
        {0, u"Zoë of the long names", u"Mine", "Zo~ of the long ", "Report"},
        {0, u"一二", u"", "UNTITLED", "Report"},
        {1, u"Zoë\"", u"a\"\n@PJL/é", "Zoë~", "a~~@PJL/é"},
        {1, u"\"", WideString(30, u'一'), "~", sixteenIdeographs},
        {1, u"Fifteen letters\U00020BB7", u"", "Fifteen letters", ""},
        {1, u"Fourteen units\U00020BB7x", u"", "Fourteen units\U00020BB7", ""},
        {1, WideString(257, u'u'), WideString(257, u'j'), std::string(16, 'u'),
         std::string(50, 'j')},
    };
    for (const auto& each : cases) {
        Rig rig(kInstalled);
        const auto choose = [&](PrivateDevMode& chosen) {
            chosen.customJobNameOn = each.custom;
            each.user.copy(chosen.jobUserName, 257);
            each.jobName.copy(chosen.customJobName, 257);
        };
        EXPECT_EQ(Block(rig, 1, choose), "@PJL SET HOLD=PROOF\n@PJL SET USERNAME=\"" +
                                             each.userSent + "\"\n@PJL SET JOBNAME=\"" +
                                             each.jobSent + "\"\n");
    }
}

}  // namespace
}  // namespace test
