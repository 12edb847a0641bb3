// What both fuzz targets require of a job.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "printer/stream_reader.h"
#include "system/system.h"

namespace fuzz {

[[noreturn]] inline void Fail(const std::string& reason) {
    std::fprintf(stderr, "fault: %s\n", reason.c_str());
    std::abort();
}

// Call once the device and the driver are gone.
inline host::PrintedJob RequireSoundJob(const host::System& system, const host::Job& job) {
    if (!system.outstanding.empty() || DllCanUnloadNow() != S_OK) Fail("a leak");
    host::PrintedJob printed = host::ReadJob(job.spool);
    if (!printed.error.empty()) Fail(printed.error);
    return printed;
}

}  // namespace fuzz
