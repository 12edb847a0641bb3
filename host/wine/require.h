// Ends the run with a message.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/win32.h"

namespace host {

inline void Require(bool holds, std::string_view failure) {
    if (holds) return;
    const std::string error = std::to_string(GetLastError());
    throw std::runtime_error(std::string(failure) + " (last error " + error + ")");
}

}  // namespace host
