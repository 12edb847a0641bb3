// The clip region of a transfer, as PCL XL.
#pragma once

#include "pclxl/operators.h"

namespace oem {

// Device coordinates go out as their low 16 bits.
constexpr Box ToBox(const RECTL& rect) {
    return {static_cast<SHORT>(rect.left), static_cast<SHORT>(rect.top),
            static_cast<SHORT>(rect.right), static_cast<SHORT>(rect.bottom)};
}

// False when a complex region yields no path. The clip is then not set: without a path, the printer
// would clip everything away.
bool WriteClip(PclXlStream& stream, CLIPOBJ* clip, const Box& destination);

}  // namespace oem
