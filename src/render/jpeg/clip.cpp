// From GDI's clip object to a path of rectangles, or of lines and curves.
#include "render/jpeg/clip.h"

#include <algorithm>
#include <utility>

#include "platform/handles.h"
#include "render/rectangles.h"

namespace oem {
namespace {

constexpr ULONG kMostRectangles = 256;

// Also a whole number of Bezier curves.
constexpr std::size_t kMostPointsPerOperator = 65535;

constexpr int kFractionBits = 4;

SHORT ToPixel(LONG fix) {
    return static_cast<SHORT>(fix >> kFractionBits);
}

// A point cannot be clamped as a rectangle can: that would bend the outline on the page.
bool IsInReach(POINTFIX point) {
    return std::in_range<SHORT>(point.x >> kFractionBits) &&
           std::in_range<SHORT>(point.y >> kFractionBits);
}

void PutSegments(PclXlStream& stream, std::span<const POINTFIX> points, bool curves) {
    const auto count = static_cast<WORD>(points.size());
    if (curves) {
        OpBezierPath(stream, count, PointType::SInt16);
    } else {
        OpLinePath(stream, count, PointType::SInt16);
    }
    PutDataLength(stream, DWORD{count} * 2 * sizeof(SHORT));
    for (const POINTFIX point : points) {
        PutRawUInt16(stream, static_cast<WORD>(ToPixel(point.x)));
        PutRawUInt16(stream, static_cast<WORD>(ToPixel(point.y)));
    }
}

void PutPathRecord(PclXlStream& stream, const PATHDATA& record) {
    std::span<const POINTFIX> points(record.pptfx, record.count);
    if ((record.flags & PD_BEGINSUBPATH) != 0) {
        OpSetCursor(stream, ToPixel(points[0].x), ToPixel(points[0].y));
        points = points.subspan(1);
    }
    do {
        const std::size_t count = std::min(points.size(), kMostPointsPerOperator);
        PutSegments(stream, points.first(count), (record.flags & PD_BEZIERS) != 0);
        points = points.subspan(count);
    } while (!points.empty());

    constexpr ULONG kClosed = PD_ENDSUBPATH | PD_CLOSEFIGURE;
    if ((record.flags & kClosed) == kClosed) OpCloseSubPath(stream);
}

bool PutClipPath(PclXlStream& stream, CLIPOBJ& clip) {
    const UniquePath path(CLIPOBJ_ppoGetPath(&clip));
    if (!path) return false;
    PATHOBJ_vEnumStart(path.get());
    OpNewPath(stream);

    bool any = false;
    for (bool more = true; more;) {
        PATHDATA record = {};
        more = PATHOBJ_bEnum(path.get(), &record) != FALSE;
        if (record.count == 0) continue;
        if (!std::all_of(record.pptfx, record.pptfx + record.count, IsInReach)) return false;
        PutPathRecord(stream, record);
        any = true;
    }
    return any;
}

bool PutClipRectangles(PclXlStream& stream, CLIPOBJ& clip, const Box& destination) {
    const ULONG count = CLIPOBJ_cEnumStart(&clip, FALSE, CT_RECTANGLES, CD_ANY, kMostRectangles);
    if (count == kTooManyRectangles) return PutClipPath(stream, clip);
    OpNewPath(stream);
    OpSetCursor(stream, destination.x1, destination.y1);

    bool any = false;
    for (bool more = true; more;) {
        ENUMRECTS batch = {};
        more = CLIPOBJ_bEnum(&clip, sizeof batch, &batch) != FALSE;
        if (batch.c == 0) continue;
        OpRectanglePath(stream, ToBox(batch.arcl[0]));
        any = true;
    }
    return any;
}

bool PutRegion(PclXlStream& stream, CLIPOBJ& clip, const Box& destination) {
    if (clip.iDComplexity == DC_RECT) {
        OpNewPath(stream);
        OpRectanglePath(stream, ToBox(clip.rclBounds));
        return true;
    }
    if (clip.iMode == TC_RECTANGLES) return PutClipRectangles(stream, clip, destination);
    return clip.iMode == TC_PATHOBJ && PutClipPath(stream, clip);
}

}  // namespace

bool WriteClip(PclXlStream& stream, CLIPOBJ* clip, const Box& destination) {
    if (clip == nullptr || (clip->iDComplexity != DC_RECT && clip->iDComplexity != DC_COMPLEX)) {
        OpSetClipToPage(stream);
        return true;
    }
    OpSetClipMode(stream, ClipMode::EvenOdd);
    if (!PutRegion(stream, *clip, destination)) return false;
    OpSetClipReplace(stream, ClipRegion::Interior);
    return true;
}

}  // namespace oem
