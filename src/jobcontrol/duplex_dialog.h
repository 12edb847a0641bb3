// The dialog that asks the user to put the stack back, shown by a sibling module of the driver.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// The input of the manual-duplex escape.
struct ManualDuplexRequest {
    SHORT orientation;
    WORD reserved02;
    DWORD reserved04;
    DWORD dialogRequest;  // 0: the record only brings the orientation
};
static_assert(sizeof(ManualDuplexRequest) == 12);
static_assert(offsetof(ManualDuplexRequest, orientation) == 0);
static_assert(offsetof(ManualDuplexRequest, dialogRequest) == 8);

struct ManualDuplexParams {
    WCHAR resourceModulePath[256];
    WCHAR helpFilePath[256];
    DWORD dialogValues[6];
    DWORD manualDuplexInEffect;
    DWORD modal;
    PageOrder pageOrder;
};
static_assert(sizeof(ManualDuplexParams) == 1060);
static_assert(offsetof(ManualDuplexParams, helpFilePath) == 0x200);
static_assert(offsetof(ManualDuplexParams, dialogValues) == 0x400);
static_assert(offsetof(ManualDuplexParams, manualDuplexInEffect) == 0x418);
static_assert(offsetof(ManualDuplexParams, modal) == 0x41C);
static_assert(offsetof(ManualDuplexParams, pageOrder) == 0x420);

// The sibling module's export. It takes the whole block by value, and pops it.
using VDisplayDialogFn = void WINAPI(ManualDuplexParams params);

// Fills all but the two paths; writes nothing unless the job prints in manual duplex.
void FillManualDuplexParams(ManualDuplexParams& params, const DeviceState& state,
                            const PrivateDevMode& devMode);

// With a modal dialog, this returns when the user has closed it.
void HandleManualDuplexEscape(DeviceState& state, const PrivateDevMode& devMode, HANDLE printer,
                              const ManualDuplexRequest& request);

}  // namespace oem
