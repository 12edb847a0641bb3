// A complex clip region, and the engine's six services on it. Wine lacks those, so both builds
// answer them from here.
#pragma once

#include <vector>

#include "platform/ddi.h"

namespace host {

struct PathRecord {
    ULONG flags;
    std::vector<POINTFIX> points;
};

struct ClipRegion : CLIPOBJ {
    explicit ClipRegion(BYTE mode) : CLIPOBJ{0, {}, DC_COMPLEX, 0, mode, 0} {}

    std::vector<RECTL> rectangles;
    std::vector<PathRecord> outline;
    std::size_t nextRectangle = 0;
};

ULONG WINAPI StartRectangles(CLIPOBJ* clip, BOOL all, ULONG type, ULONG direction, ULONG limit);
BOOL WINAPI NextRectangle(CLIPOBJ* clip, ULONG size, ENUMRECTS* batch);
PATHOBJ* WINAPI MakePath(CLIPOBJ* clip);
void WINAPI StartPath(PATHOBJ* path);
BOOL WINAPI NextPathRecord(PATHOBJ* path, PATHDATA* record);
void WINAPI DeletePath(PATHOBJ* path);

}  // namespace host
