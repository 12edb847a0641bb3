// Pages per sheet, and sheet mode.
#include "plugin/core/sheets.h"

namespace oem {

// Turns the layout settings of the private devmode into pages per sheet, with one page for an
// index past the table, and decides whether the plug-in merges pages itself.
DWORD GetPagesPerSheet(const PrivateDevMode& devMode) {
    static constexpr DWORD kPages[] = {1, 1, 2, 4, 6, 9, 16, 16};
    return devMode.pagesPerSheetIndex < std::size(kPages) ? kPages[devMode.pagesPerSheetIndex] : 1;
}

DWORD GetEffectivePagesPerSheet(const DEVOBJ& device, const DeviceState& state,
                                const PrivateDevMode& devMode) {
    // Without a public devmode the job does not count as one-sided, so a booklet keeps its pages
    // per sheet.
    const bool oneSided = device.pPublicDM != nullptr &&
                          device.pPublicDM->dmDuplex == DMDUP_SIMPLEX &&
                          devMode.manualDuplexOn == 0 && !state.manualDuplexActive;
    return devMode.booklet != 0 && oneSided ? 1 : GetPagesPerSheet(devMode);
}

bool IsSheetMode(const DeviceState& state, const PrivateDevMode& devMode) {
    return devMode.spoolKind == SpoolKind::MakerProcessor && state.jobDatatype != JobDatatype::Raw;
}

}  // namespace oem
