// Size-first wrappers around the spooler's queries.
#include "plugin/core/spooler.h"

#include "platform/handles.h"
#include "plugin/core/system.h"

namespace oem {
// Fetches spooler records into blocks that the caller owns. Each query is a lambda that reports
// success and the size it needs, and QuerySizeFirst supplies its buffer. A record's strings lie in
// the same block, so they last as long as the block and need no open printer handle. The Ex
// variants take a handle or open the printer by name; the capability lists go through
// DeviceCapabilitiesW and need no handle at all.
inline namespace OemHelper {
namespace {

LocalBlock<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer) {
    return QuerySizeFirst<PRINTER_INFO_2W>([=](BYTE* buffer, DWORD size, DWORD& needed) {
        return GetPrinterW(printer, 2, buffer, size, &needed);
    });
}

template <class Record>
LocalBlock<Record> QueryByHandleOrName(LocalBlock<Record> (*query)(HANDLE), HANDLE printer,
                                       WCHAR* name, DEVMODEW* devMode) {
    if (printer != nullptr) return query(printer);

    PRINTER_DEFAULTSW defaults = {nullptr, devMode, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW(name, &printer, &defaults)) return {};
    // Closes just the handle opened here; one that the caller passed in has already returned above
    // and stays open.
    const UniquePrinter opened(printer);
    return query(printer);
}

template <class Item>
LocalBlock<Item> GetCapability(const WCHAR* device, WORD capability, const DEVMODEW* devMode) {
    constexpr int kMostItems = 0xFFFF;
    int count = 0;
    auto list = QuerySizeFirst<Item>([&](BYTE* buffer, DWORD, DWORD& needed) {
        count = DeviceCapabilitiesW(device, TEXT("LPT1:"), capability,
                                    reinterpret_cast<WCHAR*>(buffer), devMode);
        // The call answers -1 on failure. The upper limit keeps the size small: 65536 names of 128
        // bytes are 8 MiB, far from overflowing a DWORD.
        if (count < 0 || count > kMostItems) return false;
        // One item more than counted keeps the size above zero for an empty list; the count given
        // to Shrink leaves it out.
        needed = static_cast<DWORD>(count + 1) * sizeof(Item);
        return true;
    });
    list.Shrink(static_cast<std::size_t>(count));
    return list;
}

}  // namespace

LocalBlock<JOB_INFO_2W> GetJobInfo2(HANDLE printer, DWORD jobId) {
    if (printer == nullptr) return {};
    return QuerySizeFirst<JOB_INFO_2W>([=](BYTE* buffer, DWORD size, DWORD& needed) {
        return GetJobW(printer, jobId, 2, buffer, size, &needed);
    });
}

LocalBlock<DRIVER_INFO_3W> GetDriverInfo3(HANDLE printer) {
    return QuerySizeFirst<DRIVER_INFO_3W>([=](BYTE* buffer, DWORD size, DWORD& needed) {
        return GetPrinterDriverW(printer, nullptr, 3, buffer, size, &needed);
    });
}

LocalBlock<DRIVER_INFO_3W> GetDriverInfo3Ex(HANDLE printer, WCHAR* name, DEVMODEW* devMode) {
    return QueryByHandleOrName(GetDriverInfo3, printer, name, devMode);
}

LocalBlock<PRINTER_INFO_2W> GetPrinterInfo2Ex(HANDLE printer, WCHAR* name, DEVMODEW* devMode) {
    return QueryByHandleOrName(GetPrinterInfo2, printer, name, devMode);
}

LocalBlock<WCHAR> GetDriverDirectoryFile(HANDLE printer, WideView fileName) {
    const auto driver = GetDriverInfo3Ex(printer);
    if (!driver) return {};
    // The view points into `driver`, which has to live through this call.
    return GetSiblingPath(ViewOf(driver->pDriverPath), fileName);
}

LocalBlock<FORM_INFO_1W> GetForms(HANDLE printer) {
    DWORD count = 0;
    auto forms = QuerySizeFirst<FORM_INFO_1W>([&](BYTE* buffer, DWORD size, DWORD& needed) {
        if (EnumFormsW(printer, 1, buffer, size, &needed, &count)) return true;
        // An error other than a short buffer leaves no size to retry with, so zero is reported.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) needed = 0;
        return false;
    });
    // The size in bytes also covers the form names, so the number of records has to come from
    // `count`.
    forms.Shrink(count);
    return forms;
}

LocalBlock<WORD> GetPaperIds(const WCHAR* device, const DEVMODEW* devMode) {
    return GetCapability<WORD>(device, DC_PAPERS, devMode);
}

// Each name is a fixed slot of 64 characters, and one that fills its slot has no terminator.
LocalBlock<CapabilityName> GetPaperNames(const WCHAR* device, const DEVMODEW* devMode) {
    return GetCapability<CapabilityName>(device, DC_PAPERNAMES, devMode);
}

LocalBlock<DWORD> GetMediaTypeIds(const WCHAR* device, const DEVMODEW* devMode) {
    return GetCapability<DWORD>(device, DC_MEDIATYPES, devMode);
}

LocalBlock<CapabilityName> GetMediaTypeNames(const WCHAR* device, const DEVMODEW* devMode) {
    return GetCapability<CapabilityName>(device, DC_MEDIATYPENAMES, devMode);
}

PortKind GetPortKind(HANDLE printer) {
    // A pooled queue lists several ports; the earliest row that occurs among them wins.
    static constexpr std::pair<WideView, PortKind> kPorts[] = {
        {TEXT("LPT1:"), PortKind::Lpt1}, {TEXT("LPT2:"), PortKind::Lpt2},
        {TEXT("LPT3:"), PortKind::Lpt3}, {TEXT("USB:"), PortKind::Usb},
        {TEXT("DOT4:"), PortKind::Dot4}, {TEXT("FILE:"), PortKind::File}};

    const auto queue = GetPrinterInfo2Ex(printer);
    if (!queue) return PortKind::Other;
    for (const auto& [name, kind] : kPorts) {
        // "FILE:,LPT2:" gives Lpt2, whatever the order in the queue's own list.
        if (ContainsNoCase(ViewOf(queue->pPortName), name)) return kind;
    }
    return PortKind::Other;
}

}  // namespace OemHelper
}  // namespace oem
