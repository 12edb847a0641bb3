// Laying out a bitmap's rows, and two things to paint on it.
#include "picture.h"

#include <algorithm>

namespace host {

// Fills a 24-bit bitmap by asking a painter for each pixel, and describes it in a SURFOBJ that
// points into the picture's own bytes. Writing starts at `pvScan0` and moves by `lDelta`, so y = 0
// is the top row for a painter in both orders.
Picture::Picture(SIZEL size, const Painter& paint, RowOrder order) {
    const bool topDown = order == RowOrder::TopDown;
    // Rounds a row up to a multiple of four bytes: 5 pixels take 15 bytes, so 16.
    const LONG stride = (size.cx * 3 + 3) / 4 * 4;
    bits_.resize(static_cast<std::size_t>(stride) * static_cast<std::size_t>(size.cy));

    surface.sizlBitmap = size;
    surface.cjBits = static_cast<ULONG>(bits_.size());
    surface.pvBits = bits_.data();
    // Bottom-up, the top row is the last one in memory.
    surface.pvScan0 = topDown ? bits_.data() : &bits_.back() + 1 - stride;
    surface.lDelta = topDown ? stride : -stride;
    surface.iBitmapFormat = BMF_24BPP;
    surface.fjBitmap = topDown ? BMF_TOPDOWN : 0;

    for (LONG y = 0; y < size.cy; ++y) {
        BYTE* next = static_cast<BYTE*>(surface.pvScan0) + std::ptrdiff_t{y} * surface.lDelta;
        for (LONG x = 0; x < size.cx; ++x) {
            const Rgb pixel = paint(x, y);
            next = topDown ? std::copy(pixel.begin(), pixel.end(), next)
                           : std::copy(pixel.rbegin(), pixel.rend(), next);
        }
    }
}

Painter Photograph(SIZEL size) {
    return [size](LONG x, LONG y) {
        // Runs from 32 down to 0 and back every 64 steps, which keeps green between 40 and 104.
        const LONG ripple = std::abs((x + 2 * y) % 64 - 32);
        return Rgb{static_cast<BYTE>(255 - 255 * y / size.cy), static_cast<BYTE>(40 + 2 * ripple),
                   static_cast<BYTE>(255 - 255 * x / size.cx)};
    };
}

Rgb LineDrawing(LONG x, LONG y) {
    return x % 10 == 0 || y % 10 == 0 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

}  // namespace host
