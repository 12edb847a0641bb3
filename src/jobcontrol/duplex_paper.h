// The decision to print a two-sided job in manual duplex because the printer cannot turn its paper.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// Only ever switches manual duplex on. Printer data that cannot be read switch nothing.
void CheckManualDuplexPaper(DeviceState& state, PrivateDevMode& devMode, const DEVMODEW& publicDM,
                            HANDLE printer);

}  // namespace oem
