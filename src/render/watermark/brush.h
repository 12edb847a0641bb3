// The watermark's paint: a pattern of ink and transparent white, so that the page shows through.
#pragma once

#include "pclxl/operators.h"
#include "plugin/core/private_devmode.h"

namespace oem {

void WriteWatermarkBrush(PclXlStream& stream, const PrivateDevMode& devMode);

}  // namespace oem
