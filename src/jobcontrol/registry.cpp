// Bounded reads of the registry, whose strings need not be terminated.
#include "jobcontrol/registry.h"

#include <initializer_list>

#include "platform/handles.h"

namespace oem {
namespace {

// The first of the values `names` that can be read.
std::optional<RegistryString> ReadMachineString(const WCHAR* path,
                                                std::initializer_list<const WCHAR*> names) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const UniqueKey key(opened);

    for (const WCHAR* name : names) {
        WCHAR value[128] = {};
        DWORD size = sizeof value;
        const LONG status = RegQueryValueExW(key.get(), name, nullptr, nullptr,
                                             reinterpret_cast<BYTE*>(value), &size);
        const auto text = RegistryString::Of(FieldView(value));
        if (status == ERROR_SUCCESS && !text.overflowed()) return text;
    }
    return std::nullopt;
}

UniqueKey OpenUserPresets(HANDLE printer) {
    WCHAR guid[MAX_PATH] = {};
    DWORD needed = 0;
    const DWORD status =
        GetPrinterDataExW(printer, TEXT("CVPresetRoot"), TEXT("CVRestrictedUserGuid"), nullptr,
                          reinterpret_cast<BYTE*>(guid), sizeof guid, &needed);
    const auto path = TextBuffer<WCHAR, MAX_PATH>::Of(TEXT("Software\\Corvane\\"), FieldView(guid));
    if (status != ERROR_SUCCESS || guid[0] == 0 || path.overflowed()) return nullptr;

    HKEY key = nullptr;
    const LONG created =
        RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return UniqueKey(created == ERROR_SUCCESS ? key : nullptr);
}

}  // namespace

std::optional<RegistryString> GetLogonDomainName() {
    return ReadMachineString(TEXT("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon"),
                             {TEXT("DefaultDomainName"), TEXT("CachePrimaryDomain")});
}

std::optional<RegistryString> GetWindowsProductName() {
    return ReadMachineString(TEXT("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                             {TEXT("ProductName")});
}

LocalBlock<BYTE> ReadUserPresetValue(HANDLE printer, const WCHAR* name) {
    const UniqueKey key = OpenUserPresets(printer);
    if (!key) return {};

    if (RegQueryValueExW(key.get(), name, nullptr, nullptr, nullptr, nullptr) ==
        ERROR_FILE_NOT_FOUND) {
        const BYTE on = 1;
        RegSetValueExW(key.get(), name, 0, REG_BINARY, &on, sizeof on);
    }
    return QuerySizeFirst<BYTE>([&](BYTE* buffer, DWORD, DWORD& size) {
        return RegQueryValueExW(key.get(), name, nullptr, nullptr, buffer, &size) == ERROR_SUCCESS;
    });
}

}  // namespace oem
