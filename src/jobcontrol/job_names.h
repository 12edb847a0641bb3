// The user name and the job name under which the printer lists a job.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// Stands in for a name that is empty.
inline constexpr WideView kUntitled = TEXT("UNTITLED");

// Prepares `userName` and `retentionJobName` for the job header.
void SetupJobNames(const DEVOBJ& device, DeviceState& state, const PrivateDevMode& devMode,
                   WideView documentName);

}  // namespace oem
