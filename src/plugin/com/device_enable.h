// The life of a device context: enable, reset and disable. None of it writes to the spool.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// Gives the device its state, and may adjust `gdiInfo`. Null, leaving nothing behind, on failure.
DeviceState* EnableDevice(DEVOBJ& device, IPrintOemDriverUni* helper, GDIINFO* gdiInfo,
                          const DRVENABLEDATA* unidrvTable);

// Hands a job in progress to the device that carries it on.
void OEMResetPDEV(const DEVOBJ& oldDevice, DEVOBJ& newDevice);

void OEMDisablePDEV(DEVOBJ& device);

}  // namespace oem
