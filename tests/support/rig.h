// A system, the plug-in, a job and a device, for one test or one row of a table.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "device.h"
#include "plugin/core/device_state.h"
#include "printer/stream_reader.h"
#include "system/system.h"

namespace test {

using namespace oem;
using host::WideString;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Features = std::map<std::string, std::string, std::less<>>;
using Lines = std::vector<std::string>;
using Choice = std::function<void(PrivateDevMode&)>;

// At its end, it fails the test if the plug-in still holds anything.
struct Rig {
    explicit Rig(const Features& features = {});
    ~Rig();

    // Enables a device with `settings`. A second call is a device reset in the middle of the job.
    host::Device& Enable();

    // Enables a device on a queue of the maker's print processor.
    host::Device& EnableSheetMode();

    PrivateDevMode& devMode() const { return device->devMode; }
    DeviceState& state() const { return *StateOf(device->object); }

    // Lets `skipped` calls of this name through, and fails the next.
    void FailOnce(const std::string& call, int skipped = 0);

    // What `action` adds to the spool stream.
    std::string Capture(const std::function<void()>& action);
    std::string Callback(DWORD id);

    // The whole job, which must be one that a printer accepts.
    host::PrintedJob Printed() const;

    host::System system;
    host::Job job = system.StartJob(u"Report");
    host::Settings settings;
    std::unique_ptr<host::Driver> driver = std::make_unique<host::Driver>(host::kLinkedPlugin);
    std::unique_ptr<host::Device> device;
};

// "C0 01" gives those two bytes.
std::string Bytes(std::string_view hex);

std::vector<host::Operation> Decode(std::string_view bytes);
Lines Describe(const std::vector<host::Operation>& operations);

// The value at `offset` of a record, for tests that go by the stored format and not by its names.
template <class T = DWORD>
T At(const void* record, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

}  // namespace test
