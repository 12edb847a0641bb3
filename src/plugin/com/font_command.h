// The font commands of the printer description.
#pragma once

#include <string_view>

#include "platform/unidrv.h"

namespace oem {

// Writes `command` with the font's height in place of its first "#HEIGHT".
void WriteFontCommand(DEVOBJ& device, UNIFONTOBJ* font, std::string_view command);

}  // namespace oem
