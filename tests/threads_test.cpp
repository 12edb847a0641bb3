// Devices of one plug-in object, printing at the same time.
#include <gtest/gtest.h>

#include <barrier>
#include <thread>

#include "support/sample_run.h"

namespace test {
namespace {

TEST(Threads, EightDevicesPrintAsTheyDoAlone) {
    constexpr std::size_t kThreads = 8;
    const std::vector<host::Sample> samples = host::AllSamples();
    host::Driver driver(host::kLinkedPlugin);
    std::vector<std::string> alone;
    for (const host::Sample& sample : samples) alone.push_back(PrintNatively(sample, driver));

    // All print the same sample at once, so that they meet in the same code.
    std::barrier<> start(kThreads);
    const auto printAll = [&] {
        const host::Driver another(host::kLinkedPlugin);  // for the module's counts
        for (std::size_t i = 0; i < samples.size(); ++i) {
            start.arrive_and_wait();
            EXPECT_TRUE(PrintNatively(samples[i], driver) == alone[i]) << samples[i].name;
            EXPECT_FALSE(alone[i].empty());
        }
    };
    std::vector<std::jthread> threads(kThreads);
    for (std::jthread& thread : threads) thread = std::jthread(printAll);
}

}  // namespace
}  // namespace test
