// Prints one bit-block transfer, inside a graphics state of its own.
#pragma once

#include "platform/unidrv.h"

namespace oem {

// `sourceRect` lies within the 24-bit `source`. False when Unidrv must print the transfer after
// all; whatever was written by then has no effect on the page.
bool WriteJpegBlit(DEVOBJ& device, const SURFOBJ& source, CLIPOBJ* clip, const RECTL& sourceRect,
                   const RECTL& destination, ULONG rop4);

}  // namespace oem
