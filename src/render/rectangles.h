// Measuring rectangles that come from outside, whose sides may be too far apart for 32 bits.
#pragma once

#include <cstdint>

#include "platform/win32.h"

namespace oem {

constexpr std::int64_t Width(const RECTL& rect) {
    return std::int64_t{rect.right} - rect.left;
}

constexpr std::int64_t Height(const RECTL& rect) {
    return std::int64_t{rect.bottom} - rect.top;
}

}  // namespace oem
