// Prints the sample jobs through the real DLL: run_dll BUILD-DIRECTORY OUTPUT-DIRECTORY
//
// Starting Wine is slow under emulation, so this one process does every check.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "samples.h"
#include "system_probe.h"
#include "wine/dialog_module.h"
#include "wine/imports.h"
#include "wine/raw_call.h"
#include "wine/require.h"
#include "wine/slot_check.h"
#include "wine/spooler_setup.h"

namespace host {
namespace {

std::uintptr_t misalignment = 0;

std::uintptr_t CallHook(PFN hook, std::span<const std::uintptr_t> arguments) {
    return RawCall(hook, arguments, misalignment);
}

template <class Function>
Function FindExport(HMODULE dll, const std::string& name) {
    const auto entry = reinterpret_cast<PFN>(GetProcAddress(dll, name.c_str()));
    Require(entry != nullptr, "the DLL does not export " + name);
    return reinterpret_cast<Function>(entry);
}

std::string Print(const Sample& sample, Driver& driver) {
    SpooledJob spooled(sample.queue, sample.documentName);
    Require(PrintSample(sample, driver, spooled.job), "the plug-in refused the device");
    return spooled.job.spool;
}

void PrintSamples(Driver& driver, const std::string& directory) {
    for (const Sample& sample : AllSamples()) {
        const std::string spool = Print(sample, driver);
        Require(SaveSample(directory, sample.name, spool), "a sample failed");
        if (sample.name == "duplex") {
            const SpooledJob spooled(sample.queue, sample.documentName);
            std::ofstream(directory + "/system.txt", std::ios::binary) << ProbeSystem(spooled.job);
        }
        if (sample.name != "photo" && !sample.name.starts_with("watermark")) continue;

        for (misalignment = 12; misalignment != 0; misalignment -= 4) {
            Require(Print(sample, driver) == spool,
                    sample.name + " depends on the stack's alignment");
        }
    }
    std::puts("Photos and watermarks print the same on a stack aligned to 4 bytes");

    char verdict[64] = "never called";
    GetEnvironmentVariableA(kDialogVerdict, verdict, sizeof verdict);
    Require(verdict == std::string("ok"), "the manual-duplex dialog: " + std::string(verdict));
    Require(GetModuleHandleW(L"CVJRK417.DLL") == nullptr, "the dialog module is still loaded");
    std::puts("The manual-duplex dialog was given the right block");
}

void Run(const std::filesystem::path& buildDirectory, const std::string& outputDirectory) {
    const WideString path = InstallDriver(buildDirectory.wstring());
    HMODULE dll = LoadLibraryW(path.c_str());
    Require(dll != nullptr, "the DLL does not load");
    RedirectImports(dll);
    const PluginModule module = {FindExport<decltype(&DllGetClassObject)>(dll, "DllGetClassObject"),
                                 FindExport<decltype(&DllCanUnloadNow)>(dll, "DllCanUnloadNow"),
                                 CallHook};
    {
        Driver driver(module);
        Require(driver && module.canUnloadNow() == S_FALSE, "the plug-in does not start");
        PrintSamples(driver, outputDirectory);
        SpooledJob spooled({}, L"Slots");
        CheckSlots(driver, spooled.job);
        std::puts("All 26 slots answer by number and leave the stack as it was");
    }
    Require(module.canUnloadNow() == S_OK, "DllCanUnloadNow refuses");
    Require(FreeLibrary(dll) && GetModuleHandleW(L"CVJ4T417.DLL") == nullptr,
            "the DLL stays loaded");
    std::puts("The DLL has unloaded");
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    try {
        host::Require(argc == 3, "usage: run_dll BUILD-DIRECTORY OUTPUT-DIRECTORY");
        host::Run(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::printf("run_dll: %s\n", error.what());
        return 1;
    }
}
