// The PJL lines of the job header. The job is submitted at 13:05:09 UTC, one hour east of it.
#include "jobcontrol/sanitizer.h"
#include "support/rig.h"

namespace test {
namespace {

const std::string kCodeSet = "@PJL SET STRINGCODESET=UTF8\n";
const std::string kJob = "@PJL JOB NAME=\"Report\"\n";
const std::string kComments =
    "@PJL COMMENT \"Office Printer (1.2.3.4); Windows XP 5.1.2600.1; Unidrv 5.1.2600.2180\"\n"
    "@PJL COMMENT \"Username: UNTITLED; App Filename: Report; 12-9-2026\"\n";
const std::string kAttributes =
    "@PJL SET JOBATTR=\"JobAcct1=UNTITLED\"\n@PJL SET JOBATTR=\"JobAcct2=DESK7\"\n"
    "@PJL SET JOBATTR=\"JobAcct3=SALES\"\n@PJL SET JOBATTR=\"JobAcct4=20261209140509\"\n";
const std::string kTimestamp = "@PJL SET TIMESTAMP=\"20261209140509\"\n";

const Features kFullAccounting = {{"CVJobAccounting", "CVJOBACCT_JOBACNT_TIMESTAMP"},
                                  {"CVPJLEncoding", "UTF8"}};
const WideString kWinlogon = host::kWindowsKey + u"\\Winlogon";

std::string Answer(Rig& rig, DWORD id) {
    rig.settings.jobCallbacks = {};
    rig.Enable().BeginDocument();
    return rig.Callback(id);
}

TEST(JobHeader, FollowsAccountingAndEncoding) {
    const std::array<std::string, 3> cases[] = {
        {"INVALID_CVJOBACCT", "UTF8", kComments},
        {"CVJOBACCT_JOBACNT", "UTF8Subset", kCodeSet + kJob + kComments + kAttributes},
        {"CVJOBACCT_TIMESTAMP", "UTF8", kCodeSet + kJob + kComments + kTimestamp},
        {"CVJOBACCT_JOBACNT_TIMESTAMP", "8bitEncoding",
         kJob + kComments + kAttributes + kTimestamp},
    };
    for (const auto& [accounting, encoding, header] : cases) {
        Rig rig({{"CVJobAccounting", accounting}, {"CVPJLEncoding", encoding}});
        EXPECT_EQ(Answer(rig, 1), header);
    }
}

TEST(JobHeader, SanitizesTheJobNameByEncodingAndSendsUtf8) {
    const std::array<std::string, 2> cases[] = {{"UTF8", "a~é一~~~~~"},
                                                {"8bitEncoding", "a/é~~~\x7F~~"},
                                                {"7bitEncoding", "a/~~~~~~~"},
                                                {"UTF8Subset", "a/~~~~~~~"},
                                                {"utf8", "a/~~~~~~~"}};
    for (const auto& [encoding, name] : cases) {
        Rig rig({{"CVJobAccounting", "CVJOBACCT_TIMESTAMP"}, {"CVPJLEncoding", encoding}});
        rig.job.documentName = u"a/é一\"\n\x7F\U0001F600";
        EXPECT_THAT(Answer(rig, 1), HasSubstr("@PJL JOB NAME=\"" + name + "\"\n")) << encoding;
    }
}

TEST(Sanitizer, KeepsWhatAUtf8PrinterHasAndEmptiesARuinedName) {
    const auto sanitized = [](WideString text) {
        const bool replaced = SanitizePjlString(text, PjlEncoding::Utf8);
        return std::pair(WideString(FieldView(text)), replaced);
    };
    const WideString kept = u"\u00A0\u0217\u0300\u0401\u0EDC\u2010\u3041\uAC00\uFF01\uFFEE";
    EXPECT_EQ(sanitized(kept), std::pair(kept, false));
    EXPECT_EQ(sanitized(u"\x9F\u0218\u02FF\u040D\u200B\u200F\u3040\uFFE7\uFFFF"),
              std::pair(WideString(), true));
    EXPECT_EQ(sanitized(u"~~~"), std::pair(WideString(u"~~~"), false));
}

TEST(JobHeader, DropsOnlyTheGroupThatCannotBeMade) {
    using Spoil = std::function<void(host::System&)>;
    const Spoil loseComments[] = {
        [](host::System& s) { s.spooler.dependentFiles.pop_back(); },
        [](host::System& s) { s.modules.versions.erase(s.modules.plugin); },
        [](host::System& s) { s.spooler.driverPath = s.modules.plugin; },
        [](host::System& s) { s.spooler.driverPath = u""; },
        [](host::System& s) { s.spooler.queue.name = WideString(900, u'p'); },
        [](host::System& s) {
            s.registry[host::kWindowsKey][u"ProductName"] = std::string(256, 'w');
        },
    };
    for (const Spoil& spoil : loseComments) {
        Rig rig(kFullAccounting);
        spoil(rig.system);
        EXPECT_EQ(Answer(rig, 1), kCodeSet + kJob + kAttributes + kTimestamp);
    }
    const Spoil loseAccounting[] = {
        [](host::System& s) { s.registry.erase(kWinlogon); },
        [](host::System& s) { s.registry[kWinlogon].clear(); },
        [](host::System& s) { s.spooler.machine = WideString(900, u'm'); },
    };
    for (const Spoil& spoil : loseAccounting) {
        Rig rig(kFullAccounting);
        spoil(rig.system);
        EXPECT_EQ(Answer(rig, 1), kCodeSet + kJob + kComments);
    }
}

TEST(JobHeader, LetsNoAnsiValueBreakOutOfItsQuotes) {
    const WideString attack = u"é\uFF02\n@PJL X\"";  // the conversion makes a quote of U+FF02
    const std::string disarmed = "\xE9~~@PJL X~";
    Rig rig(kFullAccounting);
    rig.system.spooler.machine = rig.system.spooler.queue.name = attack;
    rig.system.registry[host::kWindowsKey][u"ProductName"] = host::BytesOf(attack);
    rig.system.registry[kWinlogon] = {
        {u"CachePrimaryDomain", host::BytesOf(attack).substr(0, 2 * attack.size())}};

    const std::string header = Answer(rig, 1);
    EXPECT_THAT(header, HasSubstr("\"" + disarmed + " (1.2.3.4); " + disarmed + " 5.1.2600.1;"));
    EXPECT_THAT(header, HasSubstr("JobAcct2=" + disarmed + "\"\n"));
    EXPECT_THAT(header, HasSubstr("JobAcct3=" + disarmed + "\"\n"));
}

TEST(JobHeader, CutsTwoWholeCharactersOffAMachineName) {
    const std::pair<WideString, std::string> cases[] = {
        {u"\\\\表A", Bytes("95 5C 41")}, {u"\\表", ""}, {u"\\表A", "A"}, {u"\\\U00020BB7A", "A"}};
    for (const auto& [machine, sent] : cases) {
        Rig rig(kFullAccounting);
        rig.system.locale.ansiCodePage = "CP932";
        rig.system.spooler.machine = machine;
        EXPECT_THAT(Answer(rig, 1), HasSubstr("\"JobAcct2=" + sent + "\"\n"));
    }
}

TEST(JobHeader, TakesMissingNamesAsEmpty) {
    for (const WCHAR* machine : {u"", u"\\", u"\\\\", u"\\\\\\"}) {
        Rig rig(kFullAccounting);
        rig.settings.features["CVSendPJLUsageCmd"] = "ON";
        rig.system.spooler.machine = machine;
        rig.system.spooler.document = rig.system.spooler.queue.name = u"";
        const std::string header = Answer(rig, 1);
        EXPECT_THAT(header, HasSubstr("\"JobAcct2=\"\n"));
        EXPECT_THAT(header, HasSubstr("COMMENT \" (1.2.3.4)"));
        EXPECT_THAT(header, HasSubstr("App Filename: ; "));
        EXPECT_EQ(rig.Callback(10), "@PJL USAGE = ON,ffffffff,ffffffff,00,20,01\r\n");
    }
}

TEST(JobHeader, CutsTheCommentedDocumentNameAtAWholeCharacter) {
    for (const std::size_t letters : {73U, 74U}) {
        Rig rig(kFullAccounting);
        rig.system.spooler.document = WideString(letters, u'a') + u"éé";
        EXPECT_THAT(Answer(rig, 1),
                    HasSubstr(": " + std::string(letters, 'a') + (letters == 73 ? "é; " : "; ")));
    }
}

TEST(JobHeader, AnswersTheShortCallbacks) {
    const Features byJob = {{"CVJobByJobOverride", "jbjo"}};
    const std::string user = "@PJL SET USERNAME=\"UNTITLED\"\n";
    const auto rule = [](DWORD value, DWORD retention) {
        return [=](PrivateDevMode& chosen) {
            chosen.userNameRule = UserNameRule{value};
            chosen.retentionMode = RetentionMode{retention};
        };
    };
    const struct {
        DWORD id;
        Features features;
        Choice choose;
        std::string line;
    } cases[] = {
        {3,
         {{"CVBornOnDate", "cvbod"}},
         {},
         "@PJL DMINFO ASCIIHEX=\"0400040101020D101001153230323631323039313330353039\"\n"},
        {3, {{"CVBornOnDate", "TRUE"}}, {}, ""},
        {5, byJob, rule(0, 2), user},
        {5, byJob, rule(1, 0), user},
        {5, byJob, rule(1, 2), ""},
        {5, byJob, rule(2, 0), ""},
        {5, {}, {}, ""},
        {8,
         {{"ManualDuplex", "TRUE"}},
         [](auto& chosen) { chosen.manualDuplexOn = 1; },
         "@PJL SET MANUALDUPLEX=ON\n"},
        {8, {{"ManualDuplex", "TRUE"}}, {}, ""},
        {10, {}, {}, ""},
        {12, {}, {}, "@PJL SET PLANESINUSE=1\n"},
        {6, byJob, {}, ""},
        {13, byJob, {}, ""},
    };
    for (const auto& each : cases) {
        Rig rig(each.features);
        rig.settings.choose = each.choose;
        EXPECT_EQ(Answer(rig, each.id), each.line) << "row " << &each - cases;
    }
}

TEST(JobHeader, RefusesADeviceThatLacksARecord) {
    Rig rig;
    rig.Enable().object.pPublicDM = nullptr;
    EXPECT_EQ(rig.Callback(12), "");
    EXPECT_EQ(GetLastError(), 13U);
    EXPECT_EQ(rig.driver->plugin().CommandCallback(nullptr, 12, 0, nullptr, nullptr), S_OK);
}

// BB3D is the published check value of CRC-16/ARC, for "123456789".
TEST(UsageLine, CodesLayoutSystemAndPort) {
    const std::pair<std::function<void(Rig&)>, std::string> cases[] = {
        {[](Rig&) {}, "bb3d,4051,00,20,01"},
        {[](Rig& r) { r.devMode().zoomPercent = 50; }, "bb3d,4051,01,20,01"},
        {[](Rig& r) { r.devMode().fitToPaper = r.state().posterPrinting = true; },
         "bb3d,4051,05,20,01"},
        {[](Rig& r) { r.devMode().pagesPerSheetIndex = 0; }, "bb3d,4051,02,20,01"},
        {[](Rig& r) { r.devMode().pageDuplex = 2; }, "bb3d,4051,08,20,01"},
        {[](Rig& r) { r.device->settings.publicDM.dmDuplex = 3; }, "bb3d,4051,08,20,01"},
        {[](Rig& r) {
             r.devMode().booklet = r.devMode().fitToPaper = r.devMode().pagesPerSheetIndex =
                 r.devMode().pageDuplex = 2;
         },
         "bb3d,4051,10,20,01"},
        {[](Rig& r) {
             r.devMode().printProcessorKind = PrintProcessorKind::Standard;
             r.devMode().zoomPercent = r.devMode().pagesPerSheetIndex = 2;
         },
         "bb3d,4051,02,20,01"},
        {[](Rig& r) {
             r.devMode().printProcessorKind = PrintProcessorKind::Other;
             r.devMode().booklet = 1;
         },
         "bb3d,4051,00,20,01"},
        {[](Rig& r) {
             r.system.modules.windowsVersion = {5, 0};
         },
         "bb3d,4051,00,08,01"},
        {[](Rig& r) {
             r.system.modules.windowsVersion = {5, 2};
         },
         "bb3d,4051,00,40,01"},
        {[](Rig& r) {
             r.system.modules.windowsVersion = {6, 1};
         },
         "bb3d,4051,00,,01"},
        {[](Rig& r) { r.system.spooler.queue.port = u"FILE:"; }, "bb3d,4051,00,20,04"},
        {[](Rig& r) { r.system.spooler.queue.port = u"IP_10.0.0.1"; }, "bb3d,4051,00,20,02"},
        {[](Rig& r) { r.FailOnce("GetJobW"); }, ",4051,00,20,01"},
    };
    for (const auto& [change, fields] : cases) {
        Rig rig(Features{{"CVSendPJLUsageCmd", "ON"}});
        rig.system.spooler.machine = u"\\\\123456789\\share";
        rig.EnableSheetMode().BeginDocument();
        CopyToField(rig.devMode().appName, "winword.exe");
        change(rig);
        EXPECT_EQ(rig.Callback(10), "@PJL USAGE = ON," + fields + "\r\n");
    }
}

TEST(UsageLine, IsDroppedWholeWhenTooLong) {
    for (const std::size_t length : {77U, 78U}) {
        Rig rig(Features{{"CVSendPJLUsageCmd", std::string(length, 'k')}});
        rig.system.spooler.machine = u"";  // both checksums take eight digits
        EXPECT_EQ(Answer(rig, 10).size(), length == 77 ? 119U : 0U);
    }
}

}  // namespace
}  // namespace test
