// Rectangles that come from outside, whose sides may be too far apart for 32 bits, and too far out
// for the 16 of PCL XL.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "pclxl/format.h"
#include "platform/win32.h"

namespace oem {

constexpr std::int64_t Width(const RECTL& rect) {
    return std::int64_t{rect.right} - rect.left;
}

constexpr std::int64_t Height(const RECTL& rect) {
    return std::int64_t{rect.bottom} - rect.top;
}

// Towards zero, and no further than `Integer` reaches.
template <class Integer, class Real>
Integer Truncate(Real value) {
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(
        std::clamp<double>(static_cast<double>(value), Limits::min(), Limits::max()));
}

// As much of the rectangle as 16 bits reach.
template <class Real>
Box ToBox(Real x1, Real y1, Real x2, Real y2) {
    return {Truncate<SHORT>(x1), Truncate<SHORT>(y1), Truncate<SHORT>(x2), Truncate<SHORT>(y2)};
}

inline Box ToBox(const RECTL& rect) {
    return ToBox(rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace oem
