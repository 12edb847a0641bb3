// The clip region of a transfer, as PCL XL.
#pragma once

#include "pclxl/operators.h"

namespace oem {

// False when a complex region yields no path, or one with a point beyond 16 bits. The clip is then
// not set: the printer would clip the wrong part away, or everything.
bool WriteClip(PclXlStream& stream, CLIPOBJ* clip, const Box& destination);

}  // namespace oem
