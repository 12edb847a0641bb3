// How logical pages make up a sheet.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// 1, 2, 4, 6, 9 or 16, as the user chose it.
DWORD GetPagesPerSheet(const PrivateDevMode& devMode);

// The same, except that a booklet that is printed on one side only is not merged.
DWORD GetEffectivePagesPerSheet(const DEVOBJ& device, const DeviceState& state,
                                const PrivateDevMode& devMode);

// Two or six pages only fit a sheet when they are turned by 90 degrees.
constexpr bool TurnsPages(DWORD pagesPerSheet) {
    return pagesPerSheet == 2 || pagesPerSheet == 6;
}

// The maker's print processor plays the job back, and leaves it to us to merge the pages.
bool IsSheetMode(const DeviceState& state, const PrivateDevMode& devMode);

}  // namespace oem
