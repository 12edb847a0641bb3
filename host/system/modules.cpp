// Modules and versions. The one module that can be loaded is the manual-duplex dialog.
#include <cstring>

#include "system/system.h"

using host::System;
using host::WideString;

// Answers module and version queries from the thread's System, without loading a library or
// opening a file. LoadLibraryW lends a handle for one path, GetProcAddress finds one function by
// name, and calling that function records its parameters. The version calls go in order: the size,
// then the block, then a pointer into that block.
struct ModuleHandle {};

namespace {

// Only its address matters. It was never lent, so passing it to FreeLibrary aborts.
ModuleHandle pluginModule;

void WINAPI VDisplayDialog(oem::ManualDuplexParams params) {
    System::Current().modules.dialogsShown.push_back(params);
}

}  // namespace

extern "C" {

HMODULE LoadLibraryW(const WCHAR* path) {
    System& system = System::Current();
    // Noted before the checks, so attempts that fail are listed too.
    system.modules.loadAttempts.emplace_back(path);
    // Compares the text of the path exactly, case included. Each success lends a new handle that
    // needs its own FreeLibrary.
    if (system.Fails("LoadLibraryW") || path != system.modules.dialogModule) return nullptr;
    return system.Lend(new ModuleHandle);
}

BOOL FreeLibrary(HMODULE module) {
    System::Current().TakeBack(module);
    delete module;
    return TRUE;
}

FARPROC GetProcAddress(HMODULE, const char* name) {
    if (System::Current().Fails("GetProcAddress")) return nullptr;
    if (std::string_view(name) != "VDisplayDialog") return nullptr;
    return reinterpret_cast<FARPROC>(reinterpret_cast<PFN>(VDisplayDialog));
}

HMODULE OwnModule() {
    return &pluginModule;
}

// A path that does not fit is cut and left without a terminator.
DWORD GetModuleFileNameW(HMODULE module, WCHAR* path, DWORD capacity) {
    System& system = System::Current();
    if (system.Fails("GetModuleFileNameW")) return 0;
    // Null stands for the host process; any other handle gets the plug-in's path.
    const WideString& name = module == nullptr ? system.modules.process : system.modules.plugin;
    // Ten characters into a capacity of 5 copy 5 and return 5. A result equal to the capacity
    // therefore means that there is no terminator.
    const std::size_t length = name.copy(path, capacity);
    if (length < capacity) path[length] = 0;
    return static_cast<DWORD>(length);
}

BOOL GetVersionExW(OSVERSIONINFOW* version) {
    System& system = System::Current();
    // The caller sets the size first, and it tells which structure was passed. The product type
    // exists only in the larger one and is written only there.
    const bool extended = version->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW);
    if (!extended && version->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW)) return FALSE;
    if (system.Fails("GetVersionExW")) return FALSE;

    const auto [major, minor, build, productType] = system.modules.windowsVersion;
    version->dwMajorVersion = major;
    version->dwMinorVersion = minor;
    version->dwBuildNumber = build;
    if (extended) {
        static_cast<OSVERSIONINFOEXW*>(version)->wProductType = static_cast<BYTE>(productType);
    }
    return TRUE;
}

DWORD GetFileVersionInfoSizeW(const WCHAR* path, DWORD*) {
    System& system = System::Current();
    if (system.Fails("GetFileVersionInfoSizeW")) return 0;
    return system.modules.versions.contains(path) ? sizeof(VS_FIXEDFILEINFO) : 0;
}

BOOL GetFileVersionInfoW(const WCHAR* path, DWORD, DWORD size, void* block) {
    System& system = System::Current();
    if (system.Fails("GetFileVersionInfoW") || size < sizeof(VS_FIXEDFILEINFO)) return FALSE;
    // Throws for a path that is not listed, so GetFileVersionInfoSizeW must have answered other
    // than 0 for it first.
    const auto [a, b, c, d] = system.modules.versions.at(path);
    // Two 16-bit parts share each DWORD: 5, 1, 2600, 2180 become 0x00050001 and 0x0A280884.
    const VS_FIXEDFILEINFO info = {DWORD{a} << 16 | b, DWORD{c} << 16 | d};
    std::memcpy(block, &info, sizeof info);
    return TRUE;
}

// Only the root block "\" can be asked for. The answer points into the caller's block, so it lasts
// no longer than that does.
BOOL VerQueryValueW(const void* block, const WCHAR* name, void** value, UINT* size) {
    if (System::Current().Fails("VerQueryValueW") || WideString(name) != u"\\") return FALSE;
    *value = const_cast<void*>(block);
    *size = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
}

}  // extern "C"
