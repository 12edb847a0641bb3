// Code pages, locale, module paths and version resources.
#include "plugin/core/system.h"

namespace oem {
inline namespace OemHelper {

MultiByteText WideToMultiByteAlloc(WideView text, UINT codePage) {
    return MultiByteText(QuerySizeFirst<char>([&](BYTE* buffer, DWORD size, DWORD& needed) {
        int length = 0;
        if (!text.empty()) {  // the system refuses to convert nothing
            length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                         reinterpret_cast<char*>(buffer), static_cast<int>(size),
                                         nullptr, nullptr);
            if (length <= 0) return false;
        }
        needed = static_cast<DWORD>(length) + 1;
        return true;
    }));
}

bool IsA4Locale() {
    const auto country = QueryTextSizeFirst([](WCHAR* buffer, int capacity) {
        return GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICOUNTRY, buffer, capacity);
    });
    const LONG code = ParseInteger(FieldView(country.items()));
    const auto within = [code](LONG first, LONG last) { return code >= first && code <= last; };
    return !within(0, 2) && !within(50, 59) && !within(500, 599);
}

ModulePath GetModulePath(HMODULE module) {
    WCHAR path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    return length < MAX_PATH ? ModulePath::Of(WideView(path, length)) : ModulePath();
}

LocalBlock<WCHAR> GetSiblingPath(WideView path, WideView fileName) {
    const std::size_t backslash = path.rfind('\\');
    if (backslash == WideView::npos || backslash < 2) return {};

    auto sibling = LocalBlock<WCHAR>::Allocate(backslash + 1 + fileName.size() + 1);
    if (!sibling) return {};
    const WideView directory = Head(path, fileName.empty() ? backslash : backslash + 1);
    std::copy(fileName.begin(), fileName.end(),
              std::copy(directory.begin(), directory.end(), sibling.get()));
    return sibling;
}

FileName GetUpperFileName(WideView path) {
    auto name = FileName::Of(AfterLast(path, TEXT("\\")));
    name.MakeUpper();
    return name;
}

SplitPath SplitPathFileName(const WCHAR* path) {
    return {path, GetUpperFileName(ViewOf(path))};
}

std::optional<FileVersion> GetFileVersionString(const WCHAR* path) {
    const auto block = QuerySizeFirst<BYTE>([path](BYTE* buffer, DWORD size, DWORD& needed) {
        if (buffer != nullptr) return GetFileVersionInfoW(path, 0, size, buffer) != FALSE;
        DWORD ignored = 0;
        needed = GetFileVersionInfoSizeW(path, &ignored);
        return false;
    });
    void* root = nullptr;
    UINT size = 0;
    if (!block || !VerQueryValueW(block.get(), TEXT("\\"), &root, &size)) return std::nullopt;
    if (size < sizeof(VS_FIXEDFILEINFO)) return std::nullopt;

    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(root);
    return FileVersion::Of(
        Decimal(HIWORD(info.dwFileVersionMS)), '.', Decimal(LOWORD(info.dwFileVersionMS)), '.',
        Decimal(HIWORD(info.dwFileVersionLS)), '.', Decimal(LOWORD(info.dwFileVersionLS)));
}

DWORD ReadLeDword(const BYTE*& cursor) {
    DWORD value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= DWORD{*cursor++} << shift;
    return value;
}

}  // namespace OemHelper
}  // namespace oem
