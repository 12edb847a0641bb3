// Compares what the real DLL printed under Wine with what the native build prints.
#include <bit>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/rig.h"
#include "support/sample_run.h"
#include "system_probe.h"

namespace test {
namespace {

std::string ReadOutput(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(DLL_OUTPUT_DIRECTORY "/" + name, std::ios::binary).rdbuf();
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. An empty
    // string goes on to the caller.
    EXPECT_FALSE(bytes.str().empty()) << name << " is missing; `make test-dll` writes it";
    return bytes.str();
}

// Each system has its own name and version, and the native one makes up the plug-in's.
Lines WithoutVersions(Lines lines, const std::string& pluginVersion) {
    const std::regex comment("\\(" + pluginVersion + "\\); [A-Za-z ]+ [0-9.]+;");
    // Blanks the field before a closing ",01", whether it is filled or empty: ",08,01" and ",,01"
    // both become ",*,01".
    const std::regex usage(",(08|20|40)?(,01\r)");
    for (std::string& line : lines) {
        line = std::regex_replace(std::regex_replace(line, comment, "(*);"), usage, ",*$2");
    }
    return lines;
}

double InkPixels(const host::Operation& character) {
    // Each set bit counts as one pixel. The first 10 bytes are skipped, and data shorter than that
    // makes substr throw.
    int count = 0;
    for (const char byte : character.data.value_or("").substr(10))
        count += std::popcount(BYTE(byte));
    return count;
}

// GDI rounds and hints glyphs in its own way.
void ExpectAlike(const host::Operation& dll, const host::Operation& native, bool bitmapFont) {
    if (bitmapFont && dll.name == "ReadChar") {
        EXPECT_EQ(dll.Number("CharCode"), native.Number("CharCode"));
        // The tolerance is 5% of the native count: 400 native pixels allow 380 to 420.
        EXPECT_NEAR(InkPixels(dll), InkPixels(native), 0.05 * InkPixels(native));
        return;
    }
    // EXPECT_TRUE keeps the raw bytes of a mismatch out of the report, where EXPECT_EQ would print
    // them.
    EXPECT_TRUE(dll.data == native.data) << dll.name;
    // Equal counts, together with the search by name below, catch an extra attribute as well as
    // one that is absent.
    ASSERT_EQ(dll.attributes.size(), native.attributes.size());
    for (const host::AttributeValue& value : native.attributes) {
        // Measured values may differ by 8 units, the others by nothing.
        const bool measured = value.name == "Point" || value.name.ends_with("SpacingData");
        ASSERT_NE(dll.Find(value.name), nullptr);
        EXPECT_THAT(dll.Find(value.name)->numbers,
                    testing::Pointwise(testing::DoubleNear(measured ? 8 : 0), value.numbers))
            << dll.name << " " << value.name;
    }
}

TEST(Dll, PrintsEachSampleAsItsNativeTwinDoes) {
    host::Driver driver(host::kLinkedPlugin);
    for (const host::Sample& sample : host::AllSamples()) {
        SCOPED_TRACE(sample.name);
        const host::PrintedJob dll = host::ReadJob(ReadOutput(sample.name + ".prn"));
        const host::PrintedJob native = host::ReadJob(PrintNatively(sample, driver, 0));
        EXPECT_EQ(dll.error, "");
        EXPECT_EQ(WithoutVersions(dll.pjl, DLL_VERSION), WithoutVersions(native.pjl, "1.2.3.4"));
        // The watermark samples contain measured numbers, so a comparison of their full
        // description would be too strict. The loop below covers them.
        if (!sample.name.starts_with("watermark")) {
            EXPECT_EQ(Describe(dll.operations), Describe(native.operations));
        }

        // Fatal, because the loop uses one index for both lists. The names are likewise checked
        // before the attributes.
        ASSERT_EQ(dll.operations.size(), native.operations.size());
        for (std::size_t i = 0; i < dll.operations.size(); ++i) {
            ASSERT_EQ(dll.operations[i].name, native.operations[i].name);
            ExpectAlike(dll.operations[i], native.operations[i], sample.name == "watermark-bitmap");
        }
    }
}

TEST(Dll, StandInsAnswerAsWineDoes) {
    Rig rig;
    // The probe must see the same queue as the recorded run, here that of the "duplex" sample.
    rig.system.spooler.queue = SampleNamed("duplex").queue;
    EXPECT_EQ(host::ProbeSystem(rig.job), ReadOutput("system.txt"));
}

}  // namespace
}  // namespace test
