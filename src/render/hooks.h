// The twelve entry points that Unidrv calls in place of its own.
#pragma once

#include "platform/ddi.h"

namespace oem {

// page_hooks.cpp
DrvStartDocFn OEMStartDoc;
DrvEndDocFn OEMEndDoc;
DrvPageFn OEMStartPage;
DrvPageFn OEMSendPage;
DrvBandFn OEMStartBanding;
DrvBandFn OEMNextBand;
DrvTextOutFn OEMTextOut;

// escape_hook.cpp
DrvEscapeFn OEMEscape;

// bitmap_hooks.cpp
DrvCopyBitsFn OEMCopyBits;
DrvBitBltFn OEMBitBlt;
DrvStretchBltFn OEMStretchBlt;
DrvStretchBltROPFn OEMStretchBltROP;

}  // namespace oem
