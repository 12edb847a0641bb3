// Tells photographs, which JPEG suits, from drawings and text, whose edges it would smear.
#pragma once

#include "platform/ddi.h"

namespace oem {

constexpr int kPixelSize = 3;

// True only for a rectangle that lies within a 24-bit bitmap.
bool IsPhotographic(const SURFOBJ& source, const RECTL& rect);

}  // namespace oem
