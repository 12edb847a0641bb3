// The registry values that job control reads, and the one that it creates.
#pragma once

#include <optional>

#include "platform/local_block.h"
#include "plugin/core/text.h"

namespace oem {

// At most 127 characters; a longer value counts as unreadable.
using RegistryString = TextBuffer<WCHAR, 128>;

std::optional<RegistryString> GetLogonDomainName();
std::optional<RegistryString> GetWindowsProductName();

// A value of the user's presets for this printer, created as the byte 01 when it is missing.
LocalBlock<BYTE> ReadUserPresetValue(HANDLE printer, const WCHAR* name);

}  // namespace oem
