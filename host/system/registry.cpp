// The registry. An open key is a copy of its path.
#include "system/system.h"

using host::System;
using host::WideString;

// Keeps registry values as plain bytes in a map of full paths within the thread's System. A handle
// holds only the path, and each query or write looks the key up again, so all handles to one key
// see the same values. Opening needs an existing key, while creating adds a missing one.
struct KeyHandle {
    WideString path;
};

namespace {

// Any root other than HKEY_CURRENT_USER is taken as the local machine. The whole path is one map
// key, so creating a subkey does not create its parents.
WideString FullPath(HKEY root, const WCHAR* path) {
    return (root == HKEY_CURRENT_USER ? u"HKCU\\" : u"HKLM\\") + WideString(path);
}

}  // namespace

extern "C" {

LONG RegOpenKeyExW(HKEY root, const WCHAR* path, DWORD, DWORD, HKEY* key) {
    System& system = System::Current();
    if (system.Fails("RegOpenKeyExW")) return ERROR_NOT_ENOUGH_MEMORY;
    if (!system.registry.contains(FullPath(root, path))) return ERROR_FILE_NOT_FOUND;
    *key = system.Lend(new KeyHandle{FullPath(root, path)});
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY root, const WCHAR* path, DWORD, WCHAR*, DWORD, DWORD, void*, HKEY* key,
                     DWORD*) {
    System& system = System::Current();
    if (system.Fails("RegCreateKeyExW")) return ERROR_NOT_ENOUGH_MEMORY;
    // Does nothing to a key that already exists, so its values stay.
    system.registry.try_emplace(FullPath(root, path));
    *key = system.Lend(new KeyHandle{FullPath(root, path)});
    return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD*, DWORD*, BYTE* data, DWORD* size) {
    System& system = System::Current();
    if (system.Fails("RegQueryValueExW")) return ERROR_NOT_ENOUGH_MEMORY;
    const auto& values = system.registry.at(key->path);
    const auto value = values.find(name);
    if (value == values.end()) return ERROR_FILE_NOT_FOUND;
    // `*size` is the room on entry and the full length on return. CopyOut takes the room by value,
    // so overwriting it is harmless; if it is too small, the answer is ERROR_MORE_DATA.
    if (data != nullptr) return host::CopyOut(value->second, data, *size, *size);
    if (size != nullptr) *size = static_cast<DWORD>(value->second.size());
    return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, const WCHAR* name, DWORD, DWORD, const BYTE* data, DWORD size) {
    System& system = System::Current();
    if (system.Fails("RegSetValueExW")) return ERROR_NOT_ENOUGH_MEMORY;
    // Stores exactly `size` bytes, with a terminator only if the caller counted it.
    system.registry.at(key->path)[name] = std::string(data, data + size);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    System::Current().TakeBack(key);
    delete key;
    return ERROR_SUCCESS;
}

}  // extern "C"
