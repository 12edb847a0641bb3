// Enumerating a region's rectangles and its outline.
#include "clip_region.h"

// Walks a region's rectangles and outline with cursors. The rectangles' cursor lies in the region,
// so it serves one enumeration at a time; a path is a heap copy with its own cursor, freed by
// DeletePath. Both Next functions answer TRUE only while more remains, so the last item arrives
// with FALSE.
struct PATHOBJ {
    std::vector<host::PathRecord> records;
    std::size_t next;
};

namespace host {

ULONG WINAPI StartRectangles(CLIPOBJ* clip, BOOL, ULONG, ULONG, ULONG limit) {
    auto& region = static_cast<ClipRegion&>(*clip);
    region.nextRectangle = 0;
    const auto count = static_cast<ULONG>(region.rectangles.size());
    return count <= limit ? count : kTooManyRectangles;
}

BOOL WINAPI NextRectangle(CLIPOBJ* clip, ULONG size, ENUMRECTS* batch) {
    auto& region = static_cast<ClipRegion&>(*clip);
    batch->c = 0;
    // `c` is already 0 here, so a caller past the end sees an empty batch.
    if (size < sizeof *batch || region.nextRectangle == region.rectangles.size()) return FALSE;
    *batch = {1, {region.rectangles[region.nextRectangle++]}};
    return region.nextRectangle < region.rectangles.size();
}

PATHOBJ* WINAPI MakePath(CLIPOBJ* clip) {
    const auto& outline = static_cast<ClipRegion&>(*clip).outline;
    // The cursor starts at the end: StartPath must come first, or `at` throws in NextPathRecord.
    return outline.empty() ? nullptr : new PATHOBJ{outline, outline.size()};
}

void WINAPI StartPath(PATHOBJ* path) {
    path->next = 0;
}

BOOL WINAPI NextPathRecord(PATHOBJ* path, PATHDATA* record) {
    // The points handed out belong to the path and die with it.
    PathRecord& next = path->records.at(path->next++);
    *record = {next.flags, static_cast<ULONG>(next.points.size()), next.points.data()};
    return path->next < path->records.size();
}

void WINAPI DeletePath(PATHOBJ* path) {
    delete path;
}

}  // namespace host
