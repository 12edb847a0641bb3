// Setting the rig up and taking it down.
#include "support/rig.h"

#include <sstream>

namespace test {

Rig::Rig(const Features& features) {
    for (const auto& [name, option] : features) settings.features[name] = option;
}

Rig::~Rig() {
    device.reset();
    driver.reset();
    EXPECT_THAT(system.outstanding, IsEmpty()) << "blocks or handles have leaked";
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

host::Device& Rig::Enable() {
    auto next = std::make_unique<host::Device>(*driver, job, settings);
    EXPECT_TRUE(*next);
    if (device) next->TakeOver(*device);
    device = std::move(next);
    return *device;
}

host::Device& Rig::EnableSheetMode() {
    system.spooler.queue.printProcessor = host::kMakerPrintProcessor;
    return Enable();
}

void Rig::FailOnce(const std::string& call, int skipped) {
    system.fails = [call, skipped](std::string_view name) mutable {
        return name == call && skipped-- == 0;
    };
}

std::string Rig::Capture(const std::function<void()>& action) {
    const std::size_t before = job.spool.size();
    action();
    return job.spool.substr(before);
}

std::string Rig::Callback(DWORD id) {
    return Capture([&] { device->RunCallback(id); });
}

host::PrintedJob Rig::Printed() const {
    host::PrintedJob printed = host::ReadJob(job.spool);
    EXPECT_EQ(printed.error, "");
    return printed;
}

std::string Bytes(std::string_view hex) {
    std::istringstream text{std::string(hex)};
    std::string bytes;
    for (unsigned byte = 0; text >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

std::vector<host::Operation> Decode(std::string_view bytes) {
    std::vector<host::Operation> operations;
    while (!bytes.empty()) operations.push_back(host::DecodeOperation(bytes));
    return operations;
}

Lines Describe(const std::vector<host::Operation>& operations) {
    Lines lines;
    for (const host::Operation& operation : operations) lines.push_back(operation.Describe());
    return lines;
}

}  // namespace test
