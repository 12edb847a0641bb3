// The watermark's angle, size, centre, clip and pen positions.
#include "render/watermark/geometry.h"

#include <cmath>
#include <numbers>

#include "plugin/core/sheets.h"
#include "render/rectangles.h"

namespace oem {
namespace {

// In single precision, which absorbs the factor's own error: 1000 times 0.9F is 900, not 899.99998.
double Times(LONG value, FLOAT factor) {
    return static_cast<FLOAT>(value) * factor;
}

// Adapts the diagonal's angle when page and paper differ in orientation on a shared sheet. A
// portrait page at 55 degrees gets 125 if pages are turned and -55 if not; a landscape page at 35
// gets 325 or -215.
FLOAT CorrectAutomaticAngle(FLOAT angle, SHORT page, SHORT paper, DWORD pagesPerSheet) {
    if (page == paper || pagesPerSheet == 1) return angle;
    const bool turned = TurnsPages(pagesPerSheet);
    if (page == DMORIENT_PORTRAIT) return turned ? 180 - angle : -angle;
    return turned ? 360 - angle : -angle - 180;
}

// `chosen` is the orientation under which the user set the angle.
FLOAT CorrectExplicitAngle(FLOAT angle, SHORT page, SHORT paper, SHORT chosen,
                           DWORD pagesPerSheet) {
    const bool portraitPaper = paper == DMORIENT_PORTRAIT;
    // The angle was set for this page's orientation, so only the paper can call for a correction.
    if (page == chosen) {
        if (paper == page) return angle;
        // Both results point the same way, a full circle apart: 45 becomes -45 or 315. The values
        // must still be kept distinct, because the angle is the key of a bitmap font.
        return portraitPaper && TurnsPages(pagesPerSheet) ? angle - 90 : angle + 270;
    }
    if (pagesPerSheet == 1) return angle;
    // From here on the page is not in the orientation the angle was set for, and a quarter turn
    // makes up for it on one of the two paper orientations.
    if (chosen == DMORIENT_PORTRAIT) return portraitPaper ? angle + 90 : angle;
    return portraitPaper ? angle : angle - 90;
}

// How much smaller the text is on a sheet of several pages.
double GetSheetFactor(const RECTL& pageRect, DWORD pagesPerSheet) {
    if (pagesPerSheet == 1) return 1;

    const double margin = TurnsPages(pagesPerSheet) ? 0.085F : 0.04F;
    const auto along = [&](double first, double second) {
        // The unprintable part keeps its size and the printable part shrinks by the root of the
        // page count. With 4 pages, 4800 printable of 5000 gives (200 + 2400) / 5000 = 0.52, less
        // the margin. `second` must not be zero, which GetWatermarkGeometry checks beforehand.
        return (second - first + first / std::sqrt(pagesPerSheet)) / second - margin;
    };
    return (along(pageRect.left, pageRect.right) + along(pageRect.top, pageRect.bottom)) * 0.5;
}

struct Area {
    double left, top, right, bottom;
};

// The left and top edges stay and the extents are scaled: 1000 to 3000 at zoom 0.5 becomes 1000 to
// 2000. GetZoomedImage makes it 500 to 1500 for a single page.
Area ZoomAboutOwnCorner(const RECTL& image, FLOAT zoom) {
    const double left = image.left;
    const double top = image.top;
    return {left, top, left + (Times(image.right, zoom) - Times(image.left, zoom)),
            top + (Times(image.bottom, zoom) - Times(image.top, zoom))};
}

// Pages that share a sheet keep their places on it. A single one is zoomed about the sheet's
// corner.
Area GetZoomedImage(const RECTL& image, FLOAT zoom, DWORD pagesPerSheet) {
    if (pagesPerSheet != 1) return ZoomAboutOwnCorner(image, zoom);
    return {Times(image.left, zoom), Times(image.top, zoom), Times(image.right, zoom),
            Times(image.bottom, zoom)};
}

POINTL GetCentre(const RECTL& image, FLOAT zoom) {
    const auto middle = [](double first, double second) {
        // Half the extent loses its fraction before it is added: 100 to 205 has its middle at 100
        // + 52 = 152.
        return Truncate<LONG>(first + std::trunc((second - first) / 2));
    };
    const Area zoomed = ZoomAboutOwnCorner(image, zoom);
    return {middle(zoomed.left, zoomed.right), middle(zoomed.top, zoomed.bottom)};
}

// The clip counts from the paper's corner, the image from that of the printable area. `pageRect`
// holds the printable size and then the paper size, so half its extents are the margins.
Box GetClip(const PageInfo& page, FLOAT zoom, bool fitToPaper, DWORD pagesPerSheet) {
    const RECTL& image = page.imageRect;
    // A zoomed clip is the zoomed image itself, without the margins and whatever `fitToPaper`
    // says.
    if (zoom != 1) {
        const Area zoomed = GetZoomedImage(image, zoom, pagesPerSheet);
        return ToBox(zoomed.left, zoomed.top, zoomed.right, zoomed.bottom);
    }
    // A printable width of 4800 on paper 5000 wide gives a margin of 100. In 64 bits the sums
    // below cannot overflow.
    const std::int64_t x = Width(page.pageRect) / 2;
    const std::int64_t y = Height(page.pageRect) / 2;
    if (fitToPaper) return ToBox<std::int64_t>(x, y, page.pageRect.left, page.pageRect.top);
    return ToBox(image.left + x, image.top + y, image.right + x, image.bottom + y);
}

// Back from the centre by about half the text's diagonal.
POINTL GetStartPoint(SIZE extent, const WatermarkGeometry& geometry, double radians) {
    const LONG halfWidth = extent.cx / 2;
    const LONG halfHeight = extent.cy / 2;
    const double radius = static_cast<FLOAT>(std::hypot(halfWidth, halfHeight));
    // The slope of the half diagonal against the baseline. Text without width would divide by
    // zero.
    const double rise = halfWidth != 0 ? std::atan(static_cast<double>(halfHeight) / halfWidth) : 0;

    const bool level = radians == 0;
    const double xDivisor = level ? 1 : 2;
    // The divisors set how far the start drops below the centre. Level text of 600 by 80 has a
    // radius of about 302 and goes back about 300, but down only 20, a quarter of its height.
    // Tilted text on a single page uses a sixth of the slope for the drop.
    const double yDivisor = !level && geometry.pagesPerSheet == 1 ? 6 : 2;
    const double dx = std::trunc(radius * std::cos(radians + rise / xDivisor));
    const double dy = std::trunc(radius * std::sin(radians + rise / yDivisor));
    // Device y grows downwards, so the start of text that rises to the right lies at a greater y
    // than the centre.
    return {Truncate<LONG>(geometry.centre.x - dx), Truncate<LONG>(geometry.centre.y + dy)};
}

// The edges count as inside. Only the pen is tested, so a glyph may still reach beyond the image.
bool IsOnImage(POINTL pen, const Area& image) {
    return image.left <= pen.x && pen.x <= image.right && image.top <= pen.y &&
           pen.y <= image.bottom;
}

}  // namespace

FLOAT GetWatermarkAngle(const PageInfo& page, const PrivateDevMode& devMode, SHORT paperOrientation,
                        DWORD pagesPerSheet) {
    constexpr double kDegreesPerRadian = 57.2957763671875;
    const bool automatic = devMode.watermarkUseAngle == 0;
    // `right` and `bottom` are the paper size: 4000 wide and 3000 high gives about 36.9 degrees.
    const double diagonal =
        std::atan2(page.pageRect.bottom, page.pageRect.right) * kDegreesPerRadian;
    auto angle = static_cast<FLOAT>(automatic ? diagonal : devMode.watermarkAngle);
    // Added before the corrections, which therefore work on the turned angle.
    if (TurnsPages(pagesPerSheet) && page.rotate90 != 0) angle += 90;

    return automatic
               ? CorrectAutomaticAngle(angle, page.orientation, paperOrientation, pagesPerSheet)
               : CorrectExplicitAngle(angle, page.orientation, paperOrientation,
                                      devMode.pageOrientation, pagesPerSheet);
}

std::optional<WatermarkGeometry> GetWatermarkGeometry(const PageInfo& page,
                                                      const PrivateDevMode& devMode,
                                                      const DEVMODEW& publicDM,
                                                      DWORD pagesPerSheet) {
    constexpr LONG kPointsPerInch = 72;
    const LONG dpi = publicDM.dmPrintQuality;
    // A negative print quality is one of the DMRES constants and not a resolution.
    if (dpi <= 0 || devMode.watermarkSize <= 0) return std::nullopt;
    if (page.pageRect.right == 0 || page.pageRect.bottom == 0) return std::nullopt;

    const bool fitted = devMode.fitToPaper != 0 && devMode.fitScale != 0;
    const FLOAT factor =
        static_cast<FLOAT>(fitted ? devMode.scalePercent : devMode.zoomPercent) * 0.01F;
    // When fitting to paper, the percentage scales the text alone, and the image and clip keep
    // their size.
    const FLOAT zoom = fitted ? 1 : factor;
    const FLOAT size =
        static_cast<FLOAT>(devMode.watermarkSize * GetSheetFactor(page.pageRect, pagesPerSheet)) *
        factor;
    // Two truncations, to whole units and then to whole pixels: size 48.1 at 600 dpi is 28860 / 72
    // = 400, while `charSize` below keeps 400.83.
    const LONG fontHeight = Truncate<LONG>(Times(dpi, size)) / kPointsPerInch;
    // A size that truncates to nothing is refused, as is a height beyond 16 bits.
    if (fontHeight <= 0 || fontHeight > INT16_MAX) return std::nullopt;

    return WatermarkGeometry{
        .angle = GetWatermarkAngle(page, devMode, publicDM.dmOrientation, pagesPerSheet),
        .charSize = static_cast<FLOAT>(Times(dpi, size) * (1.0F / kPointsPerInch)),
        .fontHeight = fontHeight,
        .zoom = zoom,
        .centre = GetCentre(page.imageRect, zoom),
        .clip = GetClip(page, zoom, devMode.fitToPaper != 0, pagesPerSheet),
        .imageRect = page.imageRect,
        .pagesPerSheet = pagesPerSheet};
}

FLOAT GetDrawingAngle(FLOAT angle) {
    if (std::abs(angle) <= 360) return angle;
    const FLOAT rest = std::fmod(angle, 360.0F);
    // Whole turns keep their sign and become 360 or -360 instead of 0, while 765 becomes 45.
    return rest != 0 ? rest : std::copysign(360.0F, angle);
}

LONG GetEscapement(FLOAT angle) {
    // Reduces the angle only if ten times its value would overflow a LONG, so 405 degrees stays
    // 4050. Fractions are dropped: 45.7 gives 450.
    const bool fits = std::abs(double{angle}) <= INT32_MAX / 10.0;
    return Truncate<LONG>(fits ? angle : GetDrawingAngle(angle)) * 10;
}

TextLayout LayOutText(const TextMetrics& text, const WatermarkGeometry& geometry) {
    const double radians = GetDrawingAngle(geometry.angle) * std::numbers::pi * (1.0 / 180);
    TextLayout layout = {};
    layout.length = text.length;
    layout.start = GetStartPoint(text.extent, geometry, radians);

    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    const Area image = GetZoomedImage(geometry.imageRect, geometry.zoom, geometry.pagesPerSheet);
    POINTL pen = layout.start;
    for (std::size_t i = 0; i < text.length; ++i) {
        // Stored before the advance is added, so `pens[i]` is where character i begins.
        layout.pens[i] = pen;
        layout.onImage[i] = IsOnImage(pen, image);
        // A width of 100 at 40 degrees advances 76 in x and -64 in y, negative because the text
        // climbs.
        layout.xAdvances[i] = Truncate<SHORT>(text.widths[i] * cosine);
        layout.yAdvances[i] = Truncate<SHORT>(-(text.widths[i] * sine));
        // Moves by the truncated advances that are also sent to the printer, so the pens agree
        // with its cursor. The sum is made in 64 bits and then brought back to a LONG.
        pen = {Truncate<LONG>(std::int64_t{pen.x} + layout.xAdvances[i]),
               Truncate<LONG>(std::int64_t{pen.y} + layout.yAdvances[i])};
    }
    return layout;
}

}  // namespace oem
