// The sample jobs, which both builds print.
#pragma once

#include "device.h"

namespace host {

struct Sample {
    std::string name;
    WideString documentName;
    Queue queue;
    Settings settings;
    std::function<void(Device&)> print;
};

std::vector<Sample> AllSamples();

// The six values that the duplex sample's dialog must be given.
inline constexpr DWORD kSampleDialogValues[] = {103, 104, 203, 204, 303, 304};

// Prints into `job.spool`. False when the plug-in refused the device.
bool PrintSample(const Sample& sample, Driver& driver, Job& job);

// Writes DIRECTORY/NAME.prn and prints a line about it. False when a printer would reject it.
bool SaveSample(const std::string& directory, const std::string& name, const std::string& spool);

}  // namespace host
