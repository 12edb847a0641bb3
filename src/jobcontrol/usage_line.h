// The PJL USAGE line: which machine and application printed, how, and through which port.
#pragma once

#include <optional>

#include "plugin/core/device_state.h"

namespace oem {

using UsageLine = TextBuffer<char, 120>;

// Nothing when a conversion fails or `option` makes the line too long.
std::optional<UsageLine> BuildPjlUsage(const DeviceState& state, const PrivateDevMode& devMode,
                                       const DEVMODEW& publicDM, HANDLE printer, WideView option);

}  // namespace oem
