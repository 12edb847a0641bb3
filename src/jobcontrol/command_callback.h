// The command callbacks of the printer description.
#pragma once

#include "platform/unidrv.h"

namespace oem {

enum class CallbackId : DWORD {
    JobHeader = 1,
    Orientation = 2,
    BornOnDate = 3,
    JobRetention = 4,
    UserName = 5,
    ManualDuplex = 8,
    Usage = 10,
    MediaType = 11,
    PlanesInUse = 12,
};

// Writes the answer at once, so that it lands where the description named the id.
void OEMCommandCallback(DEVOBJ* device, CallbackId id);

}  // namespace oem
