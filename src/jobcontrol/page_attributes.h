// The attributes that we add to the BeginPage of the printer description. The device object must
// have its public devmode.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

void WritePageOrientation(DEVOBJ& device, const DeviceState& state, const PrivateDevMode& devMode);
void WriteMediaTypeName(DEVOBJ& device);

// Whether the two sides of a manual-duplex sheet are 180 degrees apart.
bool NeedsBackSideRotation(const DeviceState& state, const PrivateDevMode& devMode);

}  // namespace oem
