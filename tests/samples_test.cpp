// The sample jobs as a whole, and with each of their calls failing in turn.
#include "support/rig.h"
#include "support/sample_run.h"

namespace host {

void PrintTo(const Sample& sample, std::ostream* out) {
    *out << sample.name;
}

}  // namespace host

namespace test {
namespace {

host::PrintedJob Print(Rig& rig, const host::Sample& sample) {
    rig.system.spooler.queue = sample.queue;
    rig.job = rig.system.StartJob(sample.documentName);
    EXPECT_TRUE(host::PrintSample(sample, *rig.driver, rig.job));
    return rig.Printed();
}

TEST(Samples, PrintWhatTheyAreFor) {
    const std::tuple<const char*, const char*, Lines> cases[] = {
        {"plain", "EndPage", Lines(3, "EndPage")},
        {"nup", "EndPage", Lines(2, "EndPage 2")},
        {"photo", "BeginImage", Lines(2, "BeginImage 0 2 240 180 2400,1800")},
        {"photo", "Rectangle", {"Rectangle 100,2400,2500,4200"}},
        {"held", "BeginPage", {"BeginPage 0 'Letterhead' 0"}},
        {"held", "Text", {"Text 80,97,103,101,32,49 120,120,120,120,120,120"}},
        {"duplex",
         "BeginPage",
         {"BeginPage 2 0", "BeginPage 2 0", "BeginPage 0 0", "BeginPage 0 0"}},
        {"watermark", "BeginFontHeader", {"BeginFontHeader 'DejaVu SansCV_WM' 0"}},
        {"watermark", "SetROP", Lines(3, "SetROP 252")},
        {"watermark-bitmap", "BeginFontHeader", {"BeginFontHeader 'DejaVu SansCV_WM 0' 0"}},
        {"watermark-bitmap", "SetROP", Lines(8, "SetROP 252")},
    };
    for (const auto& [name, operation, expected] : cases) {
        Rig rig;
        EXPECT_EQ(Describe(Print(rig, SampleNamed(name)).All(operation)), expected) << name;
        EXPECT_EQ(rig.system.modules.dialogsShown.size(), name == std::string("duplex") ? 1U : 0U);
    }
}

TEST(Samples, HeldJobHasItsWholeHeader) {
    Rig rig;
    rig.system.spooler.machine = u"\\\\123456789";
    EXPECT_THAT(
        Print(rig, SampleNamed("held")).pjl,
        ElementsAre(
            "@PJL SET STRINGCODESET=UTF8\n",
            "@PJL JOB NAME=\"Microsoft Word - Résumé für Zoë.doc\"\n",
            "@PJL COMMENT \"Office Printer (1.2.3.4); Windows XP 5.1.2600.1; Unidrv "
            "5.1.2600.2180\"\n",
            "@PJL COMMENT \"Username: Zoë; App Filename: Microsoft Word - Résumé für Zoë.doc; "
            "12-9-2026\"\n",
            "@PJL SET JOBATTR=\"JobAcct1=Zoë\"\n", "@PJL SET JOBATTR=\"JobAcct2=123456789\"\n",
            "@PJL SET JOBATTR=\"JobAcct3=SALES\"\n",
            "@PJL SET JOBATTR=\"JobAcct4=20261209140509\"\n",
            "@PJL SET TIMESTAMP=\"20261209140509\"\n",
            "@PJL DMINFO ASCIIHEX=\"0400040101020D101001153230323631323039313330353039\"\n",
            "@PJL SET HOLD=ON\n", "@PJL SET HOLDTYPE=PRIVATE\n", "@PJL SET HOLDKEY=\"0042\"\n",
            "@PJL SET USERNAME=\"Zoë\"\n", "@PJL SET JOBNAME=\"Résumé für Zoë.d\"\n",
            "@PJL USAGE = ON,bb3d,4051,00,20,01\r\n"));
}

// Prints the sample from loading to unloading, with call number `victim` failing. Answers the
// name of that call, or nothing when the job makes fewer.
std::string PrintWithFailure(const host::Sample& sample, int victim) {
    Rig rig;
    rig.driver.reset();
    rig.system.spooler.queue = sample.queue;
    rig.job = rig.system.StartJob(sample.documentName);

    std::string failed;
    bool mayBeCut = false;
    rig.system.fails = [&](std::string_view call) {
        if (victim-- != 0) return false;
        failed = call;
        const bool endsPage =
            rig.job.currentHook == INDEX_DrvSendPage || rig.job.currentHook == INDEX_DrvNextBand;
        mayBeCut = call == "DrvWriteSpoolBuf" || (call == "malloc" && endsPage);
        return true;
    };
    host::Driver driver(host::kLinkedPlugin);
    const bool printed = host::PrintSample(sample, driver, rig.job);
    rig.system.fails = nullptr;

    if (printed && !mayBeCut) {
        EXPECT_EQ(host::ReadJob(rig.job.spool).error, "") << "after a failed " << failed;
    }
    EXPECT_TRUE(printed || (rig.job.spool.empty() && !failed.empty()));
    return failed;
}

class FailureSweep : public testing::TestWithParam<host::Sample> {};

TEST_P(FailureSweep, NeverCrashesLeaksOrSpoilsTheStream) {
    const host::Sample& sample = GetParam();
    std::set<std::string> failed;
    int victim = 0;
    for (; !failed.contains("") && !HasFailure(); ++victim) {
        SCOPED_TRACE(victim);
        failed.insert(PrintWithFailure(sample, victim));
    }
    RecordProperty("calls", victim - 1);
    EXPECT_THAT(failed, testing::IsSupersetOf(
                            {"new", "malloc", "LocalAlloc", "GetJobW", "DrvWriteSpoolBuf"}));
}

INSTANTIATE_TEST_SUITE_P(Samples, FailureSweep, testing::ValuesIn(host::AllSamples()));

}  // namespace
}  // namespace test
