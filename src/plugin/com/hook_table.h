// Which entry points we take over from Unidrv.
#pragma once

#include "plugin/core/device_state.h"

namespace oem {

// Hands out HookTable.
bool OEMEnableDriver(DWORD version, DWORD size, DRVENABLEDATA* hooks);

// Unidrv's own function for each of our hooks; null where its table has none.
std::array<PFN, kHookCount> FindUnidrvFunctions(const DRVENABLEDATA& unidrvTable);

}  // namespace oem
