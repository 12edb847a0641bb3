// The two PJL COMMENT lines: the software that made a job, and whose job it is.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// Writes both lines, or neither when one of their values cannot be had.
void SendJobCommentPJL(DEVOBJ& device, const DeviceState& state);

}  // namespace oem
