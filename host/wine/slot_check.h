// Checks the DLL's interface as Unidrv sees it, which a host that shares its declarations cannot.
#pragma once

#include "device.h"

namespace host {

// Calls each slot of IPrintOemUni by number, and requires the answer that belongs to that method.
void CheckSlots(Driver& driver, Job& job);

}  // namespace host
