// The spooler's records about printer, driver and job. A failed query answers a null block, and
// any string in a record may be null: read it through ViewOf.
#pragma once

#include <array>

#include "platform/local_block.h"
#include "plugin/core/text.h"

namespace oem {
inline namespace OemHelper {

LocalBlock<JOB_INFO_2W> GetJobInfo2(HANDLE printer, DWORD jobId);
LocalBlock<DRIVER_INFO_3W> GetDriverInfo3(HANDLE printer);

// Given no handle, these open the printer `name` for the query.
LocalBlock<DRIVER_INFO_3W> GetDriverInfo3Ex(HANDLE printer, WCHAR* name = nullptr,
                                            DEVMODEW* devMode = nullptr);
LocalBlock<PRINTER_INFO_2W> GetPrinterInfo2Ex(HANDLE printer, WCHAR* name = nullptr,
                                              DEVMODEW* devMode = nullptr);

// The first of the driver's dependent files whose path `matches`, or null.
template <class Predicate>
const WCHAR* FindDependentFile(const DRIVER_INFO_3W& driver, Predicate matches) {
    const WCHAR* file = driver.pDependentFiles;
    for (WideView path = ViewOf(file); !path.empty(); path = ViewOf(file)) {
        if (matches(file)) return file;
        file += path.size() + 1;
    }
    return nullptr;
}

// The path of a file beside the driver's own, or the directory itself for an empty name.
LocalBlock<WCHAR> GetDriverDirectoryFile(HANDLE printer, WideView fileName);

LocalBlock<FORM_INFO_1W> GetForms(HANDLE printer);

// The printer's lists of papers and media types; ids and names correspond by index.
using CapabilityName = std::array<WCHAR, 64>;
LocalBlock<WORD> GetPaperIds(const WCHAR* device, const DEVMODEW* devMode);
LocalBlock<CapabilityName> GetPaperNames(const WCHAR* device, const DEVMODEW* devMode);
LocalBlock<DWORD> GetMediaTypeIds(const WCHAR* device, const DEVMODEW* devMode);
LocalBlock<CapabilityName> GetMediaTypeNames(const WCHAR* device, const DEVMODEW* devMode);

enum class PortKind { Other, Lpt1, Lpt2, Lpt3, Usb, Dot4, File };
PortKind GetPortKind(HANDLE printer);

// The printer is on a cable of this machine.
constexpr bool IsCabled(PortKind kind) {
    return kind != PortKind::Other && kind != PortKind::File;
}

}  // namespace OemHelper
}  // namespace oem
