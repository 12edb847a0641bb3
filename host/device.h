// One device context: Unidrv's records for it, and the calls that GDI makes on it.
#pragma once

#include <array>
#include <type_traits>

#include "driver.h"
#include "plugin/core/private_devmode.h"
#include "queue.h"

// All that our own text output needs to know.
struct STROBJ {
    POINTL position;
    std::string text;
};

namespace host {

// Letter at 600 dots per inch, with margins of a sixth of an inch.
constexpr SIZEL kPaper = {5100, 6600};
constexpr SIZEL kPrintable = {4900, 6400};
DEVMODEW LetterDevMode();
GDIINFO LetterGdiInfo();

// The printer description, and what the user chose.
struct Settings {
    std::map<std::string, std::string, std::less<>> features = {
        {"CVColorMode", "COLOR_MODE"}, {"CVPDLType", "PDL_PCL6"}, {"ColorMode", "Color"}};
    std::vector<DWORD> jobCallbacks = {1, 3, 4, 5, 8, 10};
    std::vector<DWORD> pageCallbacks = {2, 11};
    bool banded = false;

    DEVMODEW publicDM = LetterDevMode();
    GDIINFO gdiInfo = LetterGdiInfo();

    // Plays the user-interface plug-in, on a private devmode that holds the defaults.
    std::function<void(oem::PrivateDevMode&)> choose;
};

// An argument as it lies on the stack.
inline std::uintptr_t ToWord(const void* pointer) {
    return reinterpret_cast<std::uintptr_t>(pointer);
}
inline std::uintptr_t ToWord(ULONG number) {
    return number;
}

class Device {
public:
    Device(Driver& loadedDriver, Job& currentJob, Settings chosen);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& Of(DEVOBJ* object) { return *static_cast<Device*>(object->hEngine); }

    // False when the plug-in refused the device.
    explicit operator bool() const { return enabled_; }

    // Carries on the job of `old`, as after ResetDC.
    void TakeOver(Device& old);

    BOOL BeginDocument();
    BOOL EndDocument();
    void PrintPage(const std::function<void()>& draw = {});
    BOOL Label(POINTL position, const std::string& text);
    ULONG SendEscape(ULONG code, std::span<const std::byte> input,
                     std::span<std::byte> output = {});
    BOOL StretchPicture(SURFOBJ& source, RECTL target, CLIPOBJ* clip = nullptr);

    // Runs a command callback of the printer description.
    void RunCallback(DWORD id);

    // Appends to the job's spool stream.
    void Write(std::string_view bytes);

    // Calls the plug-in's hook `index`, of type `Function`, on this device's surface.
    template <class Function, class... Arguments>
    auto CallHook(ULONG index, Arguments... arguments) {
        job.currentHook = index;
        return Invoke(reinterpret_cast<Function*>(driver.FindHook(index)), &surface, arguments...);
    }

    Driver& driver;
    Job& job;
    Settings settings;
    oem::PrivateDevMode devMode = {};
    DEVOBJ object = {};
    SURFOBJ surface = {};

    // What our own functions answer, and the arguments that the last of them was given.
    BOOL unidrvResult = TRUE;
    std::vector<std::uintptr_t> unidrvArguments;

private:
    template <class Result, class... Parameters>
    Result Invoke(Result(WINAPI* hook)(Parameters...), std::type_identity_t<Parameters>... values) {
        if (driver.module().callHook == nullptr) return hook(values...);
        const std::array words = {ToWord(values)...};
        return static_cast<Result>(driver.module().callHook(reinterpret_cast<PFN>(hook), words));
    }

    bool MakeDevMode();

    bool enabled_ = false;
};

}  // namespace host
