// The PJL lines that make the printer hold a job.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// Writes them once, and only for a printer that has job retention.
void SendJobRetention(DEVOBJ& device, DeviceState& state, const PrivateDevMode& devMode);

}  // namespace oem
