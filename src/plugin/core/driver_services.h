// Unidrv's services on a device object.
#pragma once

#include <span>

#include "plugin/core/device_state.h"

namespace oem {

// Writes into the job's spool stream; answers the count that Unidrv reports written.
inline DWORD WriteSpoolBuf(DEVOBJ& device, std::span<const BYTE> bytes) {
    return device.pDrvProcs->DrvWriteSpoolBuf(&device, bytes.data(),
                                              static_cast<DWORD>(bytes.size()));
}

// Reads a 32-bit standard variable of a device that has its state.
inline bool GetStandardVariable(DEVOBJ& device, DWORD index, DWORD& value) {
    DWORD needed = 0;
    if (IPrintOemDriverUni* helper = StateOf(device)->helper) {
        return SUCCEEDED(
            helper->DrvGetStandardVariable(&device, index, &value, sizeof value, &needed));
    }
    return device.pDrvProcs->DrvGetStandardVariable(&device, index, &value, sizeof value, &needed);
}

}  // namespace oem
