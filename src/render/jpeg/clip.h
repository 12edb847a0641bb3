// The clip region of a transfer, as PCL XL.
#pragma once

#include <algorithm>

#include "pclxl/operators.h"

namespace oem {

// As much of `rect` as 16 bits reach.
constexpr Box ToBox(const RECTL& rect) {
    const auto clamp = [](LONG side) {
        return static_cast<SHORT>(std::clamp<LONG>(side, INT16_MIN, INT16_MAX));
    };
    return {clamp(rect.left), clamp(rect.top), clamp(rect.right), clamp(rect.bottom)};
}

// False when a complex region yields no path, or one with a point beyond 16 bits. The clip is then
// not set: the printer would clip the wrong part away, or everything.
bool WriteClip(PclXlStream& stream, CLIPOBJ* clip, const Box& destination);

}  // namespace oem
