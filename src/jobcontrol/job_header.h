// The PJL lines that name a job and account for it. A line whose value cannot be had is left out.
#pragma once

#include "jobcontrol/pjl.h"

namespace oem {

void AppendPjlStringCodeSet(PjlText& text);

// Sanitizes the state's document name in place.
bool AppendPjlJobName(DeviceState& state, PjlText& text);

bool AppendPjlAccounting(const DeviceState& state, const DEVOBJ& device, PjlText& text);
bool AppendPjlBornOnDate(const DeviceState& state, const DEVOBJ& device, PjlText& text);

bool SendPjlUserName(DEVOBJ& device, const DeviceState& state, const PrivateDevMode& devMode);
bool SendPjlManualDuplex(DEVOBJ& device);
bool SendPjlPlanesInUse(DEVOBJ& device);

}  // namespace oem
