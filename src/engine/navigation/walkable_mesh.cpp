/*
 * A flat sheet of square cells is laid over the extent of the ground, painted with area ids, and
 * traced into the polygons that Detour searches. MeshBuilder hands its work along in two members:
 * the first three stages fill and repaint _cells, TracePolygons turns those into _polygons, and
 * MakeDetourMesh packs the polygons, so the stages work only in the order that Build gives them.
 * The result is an empty pointer when no ground is given, no polygon comes out or Detour rejects
 * the data.
 */
#include "engine/navigation/walkable_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

namespace quindle {
namespace {

constexpr float kCellHeight = 0.1f;
// The sheet's surface lies this far above the bottom of its box, 1 / 0.1 = 10 cells up, which puts
// it at the input's height. Painting reaches equally far above and below, so it meets the surface.
constexpr float kHalfThickness = 1.f;
constexpr int kHeadroomCells = 3;
constexpr int kClimbCells = 1;
// Recast drops an isolated patch with fewer cells than this. At the default cell size of 0.3 that
// is 16 * 0.09 = 1.44 square units.
constexpr int kMinRegionCells = 16;
constexpr int kMergeRegionCells = 400;
constexpr float kOutlineErrorCells = 1.2f;
constexpr float kMaxEdgeLength = 12.f;

// A path is costed between the middles of the edges that it crosses, so over wide polygons a detour can seem shortest.
constexpr float kSquareSize = 5.f;

// Recast area ids: 0 is blocked, tag t is 1 + t (and kTagCount more on every other square), and this one is the sheet
// before the ground is drawn on it.
constexpr unsigned char kBlankArea = RC_WALKABLE_AREA;
// Tags must lie in 0 to 15. Tag 16 would get area 17, which already means tag 0 on a shifted
// square.
constexpr int kTagCount = 16;
unsigned char AreaOfTag(int tag) {
    return static_cast<unsigned char>(1 + tag);
}

// Recast's objects come from its own allocators, so each pointer carries the free function that
// matches.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

// Holds only a reference to the input, which therefore has to outlive the builder.
class MeshBuilder {
public:
    explicit MeshBuilder(const WalkableMeshInput& input) : _input(input) {}

    WalkableMesh Build() {
        if (!LayBlankSheet()) return {};
        PaintAreas();
        CutIntoSquares();
        if (!TracePolygons()) return {};
        return MakeDetourMesh();
    }

private:
    bool LayBlankSheet() {
        glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const GroundOutline& outline : _input.ground) {
            for (glm::vec2 point : outline) {
                // The margin of one cell rings the ground with cells that PaintAreas then blocks.
                low = glm::min(low, point - _input.cellSize);
                high = glm::max(high, point + _input.cellSize);
            }
        }
        // A single point already makes a box two cells wide, so this catches ground without any
        // points.
        if (low.x >= high.x) return false;

        const float boundsLow[] = {low.x, _input.height - kHalfThickness, low.y};
        const float boundsHigh[] = {high.x, _input.height + kHalfThickness, high.y};
        int width = 0, depth = 0;
        rcCalcGridSize(boundsLow, boundsHigh, _input.cellSize, &width, &depth);
        RecastPtr<rcHeightfield> sheet(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&_context, *sheet, width, depth, boundsLow, boundsHigh, _input.cellSize,
                                 kCellHeight)) {
            return false;
        }
        const auto top = static_cast<unsigned short>(std::lround(kHalfThickness / kCellHeight));
        for (int z = 0; z < depth; ++z) {
            for (int x = 0; x < width; ++x) rcAddSpan(&_context, *sheet, x, z, 0, top, kBlankArea, kClimbCells);
        }
        return rcBuildCompactHeightfield(&_context, kHeadroomCells, kClimbCells, *sheet, *_cells);
    }

    // Marking cannot open a blocked cell, so the sheet starts out walkable and what the ground
    // leaves uncovered is blocked afterwards. Obstacles are painted before the erosion so that
    // clearance is kept around them too. Tags then only rename cells that are still open.
    void PaintAreas() {
        for (const GroundOutline& outline : _input.ground) Paint(outline, AreaOfTag(0));
        std::replace(_cells->areas, _cells->areas + _cells->spanCount, kBlankArea, RC_NULL_AREA);
        for (const GroundOutline& outline : _input.obstacles) Paint(outline, RC_NULL_AREA);
        // A clearance of 0.3 over cells of 0.3 takes one cell off each edge; less than half a cell
        // rounds to nothing.
        rcErodeWalkableArea(&_context, static_cast<int>(std::lround(_input.clearance / _input.cellSize)), *_cells);
        for (const auto& area : _input.taggedAreas) Paint(area.outline, AreaOfTag(area.tag));
    }

    // No polygon spans two areas, so a chequerboard of them keeps every polygon small.
    void CutIntoSquares() {
        // With cells of 0.3 a side is 5 / 0.3, cut to 16 cells. The minimum of one avoids a
        // division by zero when a cell is larger than a square.
        const int side = std::max(static_cast<int>(kSquareSize / _input.cellSize), 1);
        for (int z = 0; z < _cells->height; ++z) {
            for (int x = 0; x < _cells->width; ++x) {
                // The blank sheet has one span in each column, so a column's first span is all
                // there is to change.
                unsigned char& area = _cells->areas[_cells->cells[z * _cells->width + x].index];
                if (area != RC_NULL_AREA && (x / side + z / side) % 2 != 0) area += kTagCount;
            }
        }
    }

    // Despite its name, Recast's marking takes concave outlines too. It leaves blocked cells alone.
    void Paint(const GroundOutline& outline, unsigned char area) {
        if (outline.size() < 3) return;
        std::vector<float> corners;
        for (glm::vec2 point : outline) corners.insert(corners.end(), {point.x, _input.height, point.y});
        rcMarkConvexPolyArea(&_context, corners.data(), static_cast<int>(outline.size()),
                             _input.height - kHalfThickness, _input.height + kHalfThickness, area, *_cells);
    }

    bool TracePolygons() {
        RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        const int maxEdgeCells = static_cast<int>(kMaxEdgeLength / _input.cellSize);
        return rcBuildRegionsMonotone(&_context, *_cells, 0, kMinRegionCells, kMergeRegionCells) &&
               rcBuildContours(&_context, *_cells, kOutlineErrorCells, maxEdgeCells, *contours) &&
               rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *_polygons) && _polygons->npolys > 0;
    }

    WalkableMesh MakeDetourMesh() {
        for (int i = 0; i < _polygons->npolys; ++i) {
            // The remainder undoes the chequerboard: tag 3 has area 4 or 20, and both 3 % 16 and
            // 19 % 16 give bit 3, a flag of 8.
            _polygons->flags[i] = static_cast<unsigned short>(1 << (_polygons->areas[i] - AreaOfTag(0)) % kTagCount);
        }
        dtNavMeshCreateParams params{};
        params.verts = _polygons->verts;
        params.vertCount = _polygons->nverts;
        params.polys = _polygons->polys;
        params.polyAreas = _polygons->areas;
        params.polyFlags = _polygons->flags;
        params.polyCount = _polygons->npolys;
        params.nvp = _polygons->nvp;
        params.walkableHeight = kHeadroomCells * kCellHeight;
        params.walkableRadius = _input.clearance;
        params.walkableClimb = kHalfThickness;
        // The polygon corners are whole cells counted from this lower bound, so bounds and cell
        // sizes must match those of the tracing.
        rcVcopy(params.bmin, _polygons->bmin);
        rcVcopy(params.bmax, _polygons->bmax);
        params.cs = _input.cellSize;
        params.ch = kCellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return {};
        WalkableMesh mesh(dtAllocNavMesh());
        // Once this succeeds the mesh owns the data and frees it with itself. After a failure the
        // data still belongs to this function.
        if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            return {};
        }
        return mesh;
    }

    const WalkableMeshInput& _input;
    rcContext _context{false};
    RecastPtr<rcCompactHeightfield> _cells{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    RecastPtr<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

}  // namespace

void DetourMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

WalkableMesh BuildWalkableMesh(const WalkableMeshInput& input) {
    return MeshBuilder(input).Build();
}

}  // namespace quindle
