// Where the watermark goes: plain functions of plain values, safe for any that a caller may send.
// Lengths are device pixels, and angles are degrees counted anticlockwise.
#pragma once

#include <optional>

#include "pclxl/format.h"
#include "plugin/core/device_state.h"

namespace oem {

struct WatermarkGeometry {
    FLOAT angle;      // in no particular range; the key of a bitmap font
    FLOAT charSize;   // the em
    LONG fontHeight;  // the same in whole pixels
    FLOAT zoom;
    POINTL centre;
    Box clip;
    RECTL imageRect;
    DWORD pagesPerSheet;
};

FLOAT GetWatermarkAngle(const PageInfo& page, const PrivateDevMode& devMode, SHORT paperOrientation,
                        DWORD pagesPerSheet);

// Nothing without a usable page rectangle, size or resolution.
std::optional<WatermarkGeometry> GetWatermarkGeometry(const PageInfo& page,
                                                      const PrivateDevMode& devMode,
                                                      const DEVMODEW& publicDM,
                                                      DWORD pagesPerSheet);

// The same direction within -360 to 360, which is all that a printer accepts.
FLOAT GetDrawingAngle(FLOAT angle);

// The same in the tenths of a degree that GDI takes, whole degrees only.
LONG GetEscapement(FLOAT angle);

// What GDI says of the text, before it is turned.
struct TextMetrics {
    std::size_t length;
    std::array<INT, kMaxWatermarkLength> widths;
    SIZE extent;
};

struct TextLayout {
    std::size_t length;
    POINTL start;
    std::array<POINTL, kMaxWatermarkLength> pens;
    std::array<SHORT, kMaxWatermarkLength> xAdvances;
    std::array<SHORT, kMaxWatermarkLength> yAdvances;
    std::array<bool, kMaxWatermarkLength> onImage;  // the pen is within the zoomed image
};

// Centres the text and finds the pen position of each character.
TextLayout LayOutText(const TextMetrics& text, const WatermarkGeometry& geometry);

}  // namespace oem
