// Printing a sample natively, on a system of its own.
#pragma once

#include "samples.h"
#include "system/system.h"

namespace test {

// The system is local to the call, so calls share only the driver, and threads may each run one
// with the same driver.
inline std::string PrintNatively(const host::Sample& sample, host::Driver& driver,
                                 int minutesEastOfUtc = 60) {
    host::System system;
    system.spooler.queue = sample.queue;
    system.locale.minutesEastOfUtc = minutesEastOfUtc;
    host::Job job = system.StartJob(sample.documentName);
    host::PrintSample(sample, driver, job);
    return job.spool;
}

// Compares names exactly, case included; the first match is returned as a copy, and an unknown
// name throws instead of yielding an empty sample.
inline host::Sample SampleNamed(std::string_view name) {
    for (const host::Sample& sample : host::AllSamples()) {
        if (sample.name == name) return sample;
    }
    throw std::invalid_argument("no such sample");
}

}  // namespace test
