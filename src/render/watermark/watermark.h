// The watermark: one line of text across a logical page, in a soft font that we download.
#pragma once

#include "pclxl/stream.h"
#include "plugin/core/device_state.h"

namespace oem {

// Whether the print processor's block for this page asks for it.
bool IsWatermarkDue(const DeviceState& state, const PrivateDevMode& devMode);

// False when no text was drawn. Whatever was written is balanced either way.
bool DrawWatermark(PclXlStream& stream, DeviceState& state, const PrivateDevMode& devMode);

}  // namespace oem
