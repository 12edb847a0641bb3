// What Unidrv asks about the private devmode: its identity, size, defaults, conversion and merge.
#pragma once

#include "platform/unidrv.h"

namespace oem {
inline namespace OemHelper {

bool OEMGetInfo(DWORD kind, void* buffer, DWORD size, DWORD* needed);
bool OEMDevMode(DWORD mode, OEMDMPARAM* param);

}  // namespace OemHelper
}  // namespace oem
