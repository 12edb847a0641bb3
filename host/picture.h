// 24-bit bitmaps as GDI hands them to a driver.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/ddi.h"

namespace host {

using Rgb = std::array<BYTE, 3>;
using Painter = std::function<Rgb(LONG x, LONG y)>;

enum class RowOrder { BottomUp, TopDown };

// A bottom-up picture holds blue first, a top-down one red.
class Picture {
public:
    Picture(SIZEL size, const Painter& paint, RowOrder order = RowOrder::BottomUp);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    SURFOBJ surface = {};

private:
    std::vector<BYTE> bits_;
};

// Red fades from the top down and blue from left to right, over green ripples.
Painter Photograph(SIZEL size);

// A black grid on white.
Rgb LineDrawing(LONG x, LONG y);

}  // namespace host
