/*
 * Turns walkable triangles into a Detour mesh of square tiles, and recuts just the tiles that an
 * obstacle touches. The constructor does the rasterising once: it deals the triangles out to tiles
 * and turns each tile into storeys of cells, with slope, headroom and clearance applied. Block and
 * Unblock merely edit the tiles' footprint lists and mark them stale. Refresh then makes new
 * polygons for the stale tiles from the stored cells, so changes show in Polygons only after it
 * has run.
 */
#include "engine/navigation/tiled_nav_mesh.h"

#include "engine/core/log.h"
#include "engine/navigation/ground_plane.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Both are exact in binary, so that tiles meet without a crack and level ground keeps its exact height.
constexpr float CELL_SIZE = 3.0f / 16;
constexpr float CELL_HEIGHT = 1.0f / 16;
constexpr int TILE_CELLS = 40;
constexpr float TILE_SIZE = TILE_CELLS * CELL_SIZE;
constexpr int HEADROOM_CELLS = 24;
constexpr int CLIMB_CELLS = 6;
constexpr float STEEPEST_NORMAL_Y = 0.7f;
constexpr float OUTLINE_ERROR_CELLS = 1.1f;
constexpr int EXPECTED_LAYERS = 2;
constexpr int MAX_TILE_POLYGONS = 256;
constexpr unsigned short WALKABLE_FLAG = 1;

template <class T, void (*Free)(T*)>
struct Releaser {
    void operator()(T* data) const { Free(data); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Releaser<T, Free>>;

// One storey of a tile, as a grid of cells.
struct CellLayer {
    dtTileCacheLayerHeader header{};
    std::vector<unsigned char> heights;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> connections;
};

// Serves the many short-lived buffers of one tile rebuild and frees them together.
class ScratchAllocator : public dtTileCacheAlloc {
public:
    void* alloc(size_t size) override { return _blocks.emplace_back(new std::byte[size]).get(); }
    void free(void*) override {}

private:
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
};

int ClearanceCells(float clearance) {
    // Whole cells, rounded: a clearance of 0.25 is 1.33 cells and becomes 1, or 0.1875 units.
    // Obstacles are measured with the exact value instead.
    return static_cast<int>(std::lround(clearance / CELL_SIZE));
}

int BorderCells(float clearance) {
    // Erosion treats the edge of the grid as a rim, so a tile is rasterised with this much of its
    // neighbours' ground around it; otherwise a strip along each seam would be lost.
    return ClearanceCells(clearance) + 2;
}

bool IsGentleSlope(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    return std::abs(normal.y) >= STEEPEST_NORMAL_Y * glm::length(normal);
}

CellLayer CopyLayer(const rcHeightfieldLayer& source, int column, int row, int storey) {
    CellLayer layer;
    layer.header.tx = column;
    layer.header.ty = row;
    layer.header.tlayer = storey;
    std::copy_n(source.bmin, 3, layer.header.bmin);
    std::copy_n(source.bmax, 3, layer.header.bmax);
    layer.header.width = TILE_CELLS;
    layer.header.height = TILE_CELLS;
    constexpr int CELL_COUNT = TILE_CELLS * TILE_CELLS;
    layer.heights.assign(source.heights, source.heights + CELL_COUNT);
    layer.areas.assign(source.areas, source.areas + CELL_COUNT);
    layer.connections.assign(source.cons, source.cons + CELL_COUNT);
    return layer;
}

Vec2 Reach(const Footprint& footprint, float clearance) {
    const Vec2 along = glm::abs(footprint.right);
    // Half the bounding box along the world axes: half sizes 2 and 1 with `right` at (0.6, 0.8)
    // reach 0.6 * 2 + 0.8 * 1 = 2 in x and 0.8 * 2 + 0.6 * 1 = 2.2 in z, before radius and
    // clearance.
    return along * footprint.halfSize.x + Vec2(along.y, along.x) * footprint.halfSize.y + footprint.radius + clearance;
}

void ClearCellsUnder(const Footprint& footprint, float clearance, const dtTileCacheLayer& layer) {
    const Vec2 corner(layer.header->bmin[0], layer.header->bmin[2]);
    const Vec2 reach = Reach(footprint, clearance);
    const auto cellAt = [&](Vec2 point) {
        // Clamped, a footprint beyond the tile still picks cells at its edge; the distance test on
        // their centres then decides.
        return glm::ivec2(glm::clamp((point - corner) / CELL_SIZE, 0.0f, TILE_CELLS - 1.0f));
    };
    const glm::ivec2 low = cellAt(footprint.center - reach);
    const glm::ivec2 high = cellAt(footprint.center + reach);
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            if (footprint.DistanceTo(corner + (Vec2(x, z) + 0.5f) * CELL_SIZE) <= clearance) {
                layer.areas[z * TILE_CELLS + x] = DT_TILECACHE_NULL_AREA;
            }
        }
    }
}

bool AddPolygons(const dtTileCachePolyMesh& mesh, const dtTileCacheLayerHeader& header, dtNavMesh& polygons) {
    // The queries' default filter passes over polygons without a flag, so unflagged ones would
    // never be found.
    std::fill_n(mesh.flags, mesh.npolys, WALKABLE_FLAG);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    params.walkableHeight = HEADROOM_CELLS * CELL_HEIGHT;
    params.walkableClimb = CLIMB_CELLS * CELL_HEIGHT;
    params.tileX = header.tx;
    params.tileY = header.ty;
    params.tileLayer = header.tlayer;
    params.cs = CELL_SIZE;
    params.ch = CELL_HEIGHT;
    std::copy_n(header.bmin, 3, params.bmin);
    std::copy_n(header.bmax, 3, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return false;
    }
    // With this flag the mesh owns `data` once the tile is in; when adding fails it is still ours
    // to free.
    if (dtStatusFailed(polygons.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return false;
    }
    return true;
}

bool BuildPolygons(CellLayer& cells, std::span<const Footprint> footprints, float clearance, dtNavMesh& polygons) {
    // Obstacles are cut from a copy, so that the ground comes back when one is removed.
    std::vector<unsigned char> areas = cells.areas;
    std::vector<unsigned char> regions(areas.size());
    dtTileCacheLayer layer{&cells.header, 0, cells.heights.data(), areas.data(), cells.connections.data(),
                           regions.data()};
    for (const Footprint& footprint : footprints) {
        ClearCellsUnder(footprint, clearance, layer);
    }

    ScratchAllocator scratch;
    dtTileCacheContourSet outlines{};
    dtTileCachePolyMesh mesh{};
    if (dtStatusFailed(dtBuildTileCacheRegions(&scratch, layer, CLIMB_CELLS)) ||
        dtStatusFailed(dtBuildTileCacheContours(&scratch, layer, CLIMB_CELLS, OUTLINE_ERROR_CELLS, outlines)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&scratch, outlines, mesh))) {
        return false;
    }
    // A storey blocked all over is no failure: it simply gets no tile. Above the limit, polygon
    // numbers would not fit the references that the mesh was set up for.
    return mesh.npolys == 0 || (mesh.npolys <= MAX_TILE_POLYGONS && AddPolygons(mesh, cells.header, polygons));
}

} // namespace

struct TiledNavMesh::Tile {
    int column = 0;
    int row = 0;
    std::vector<CellLayer> layers;
    std::vector<Footprint> footprints;
    bool isStale = true;
};

// Measured in the box's own axes. With half sizes 2 and 1 and no radius, a point at local (5, 5)
// overshoots by 3 and 4, so it is 5 away. Inside the box the overshoot is zero, which leaves minus
// the radius.
float Footprint::DistanceTo(Vec2 point) const {
    const Vec2 offset = point - center;
    const Vec2 local(glm::dot(offset, right), glm::dot(offset, Vec2(-right.y, right.x)));
    return glm::length(glm::max(glm::abs(local) - halfSize, 0.0f)) - radius;
}

void TiledNavMesh::PolygonsDeleter::operator()(dtNavMesh* polygons) const {
    dtFreeNavMesh(polygons);
}

// Visits the tiles between two ground points, both ends included, row by row: 20 units from the
// origin is 20 / 7.5 = 2.67, so column 2. Points off the grid count as its edge tiles. The origin,
// columns and rows must be set before the first call.
template <class Visit>
void TiledNavMesh::ForEachTile(Vec2 low, Vec2 high, Visit visit) {
    const Vec2 last(_columns - 1, _rows - 1);
    const auto tileAt = [&](Vec2 point) {
        return glm::ivec2(glm::clamp((point - OnGround(_origin)) / TILE_SIZE, Vec2(0), last));
    };
    const glm::ivec2 from = tileAt(low);
    const glm::ivec2 to = tileAt(high);
    for (int row = from.y; row <= to.y; ++row) {
        for (int column = from.x; column <= to.x; ++column) {
            visit((static_cast<size_t>(row) * _columns) + column);
        }
    }
}

// An equal footprint leads Block and Unblock to the same tiles, so nothing is left behind in one
// of them. The reach includes the clearance because cells that near are cleared too.
template <class Visit>
void TiledNavMesh::ChangeTilesUnder(const Footprint& footprint, Visit visit) {
    const Vec2 reach = Reach(footprint, _clearance);
    ForEachTile(footprint.center - reach, footprint.center + reach, [&](size_t index) {
        visit(_tiles[index].footprints);
        _tiles[index].isStale = true;
    });
    _isStale = true;
}

TiledNavMesh::TiledNavMesh(std::span<const Vec3> corners, float clearance)
    : _clearance(clearance), _polygons(dtAllocNavMesh()) {
    Vec3 low = corners.empty() ? Vec3(0) : corners.front();
    Vec3 high = low;
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // A whole number, at least 1 below the lowest corner, so cell heights stay multiples of 1/16:
    // a lowest corner at 0.3 gives -1. With no corners the grid comes to a single empty tile.
    _origin = glm::floor(low) - 1.0f;
    _top = high.y + 1;
    _columns = static_cast<int>((high.x - _origin.x) / TILE_SIZE) + 1;
    _rows = static_cast<int>((high.z - _origin.z) / TILE_SIZE) + 1;
    _tiles.resize(static_cast<size_t>(_columns) * _rows);

    std::vector<std::vector<Vec3>> cornersByTile(_tiles.size());
    const float border = static_cast<float>(BorderCells(clearance)) * CELL_SIZE;
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        const auto triangle = corners.subspan(first, 3);
        // Widened by the border, a triangle goes to each tile whose rasterised square it may
        // touch, so one near a seam is copied to both sides.
        const Vec2 from = OnGround(glm::min(triangle[0], glm::min(triangle[1], triangle[2]))) - border;
        const Vec2 to = OnGround(glm::max(triangle[0], glm::max(triangle[1], triangle[2]))) + border;
        ForEachTile(from, to, [&](size_t index) {
            cornersByTile[index].insert(cornersByTile[index].end(), triangle.begin(), triangle.end());
        });
    }
    for (size_t index = 0; index < _tiles.size(); ++index) {
        _tiles[index].column = static_cast<int>(index) % _columns;
        _tiles[index].row = static_cast<int>(index) / _columns;
        Rasterise(_tiles[index], cornersByTile[index]);
    }

    const dtNavMeshParams params{
        {_origin.x, _origin.y, _origin.z}, TILE_SIZE, TILE_SIZE, _columns * _rows * EXPECTED_LAYERS, MAX_TILE_POLYGONS};
    if (dtStatusFailed(_polygons->init(&params))) {
        Log::Error("The walkable surface is too large for a navigation mesh");
        _isStale = false;
    }
}

TiledNavMesh::~TiledNavMesh() = default;

void TiledNavMesh::Block(const Footprint& footprint) {
    ChangeTilesUnder(footprint, [&](std::vector<Footprint>& footprints) { footprints.push_back(footprint); });
}

void TiledNavMesh::Unblock(const Footprint& footprint) {
    ChangeTilesUnder(footprint, [&](std::vector<Footprint>& footprints) {
        // Removes a single match, so of two obstacles with equal footprints the other still blocks
        // the ground.
        if (const auto found = std::ranges::find(footprints, footprint); found != footprints.end()) {
            footprints.erase(found);
        }
    });
}

bool TiledNavMesh::Refresh() {
    if (!_isStale) {
        return false;
    }
    for (Tile& tile : _tiles) {
        if (tile.isStale) {
            Rebuild(tile);
        }
    }
    _isStale = false;
    return true;
}

const dtNavMesh& TiledNavMesh::Polygons() const {
    return *_polygons;
}

void TiledNavMesh::Rasterise(Tile& tile, std::span<const Vec3> corners) const {
    if (corners.empty()) {
        return;
    }
    const int border = BorderCells(_clearance);
    const int side = TILE_CELLS + 2 * border;
    const Vec3 low = _origin + Vec3(tile.column * TILE_CELLS - border, 0, tile.row * TILE_CELLS - border) * CELL_SIZE;
    const Vec3 high(low.x + static_cast<float>(side) * CELL_SIZE, _top, low.z + static_cast<float>(side) * CELL_SIZE);

    rcContext context(false);
    const Owned<rcHeightfield, rcFreeHeightField> spans(rcAllocHeightfield());
    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> floor(rcAllocCompactHeightfield());
    const Owned<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet> storeys(rcAllocHeightfieldLayerSet());
    bool isBuilt = rcCreateHeightfield(&context, *spans, side, side, &low.x, &high.x, CELL_SIZE, CELL_HEIGHT);
    for (size_t first = 0; isBuilt && first < corners.size(); first += 3) {
        // The rasteriser rounds heights up; half a cell lower makes that rounding to the nearest.
        const Vec3 sink(0, CELL_HEIGHT / 2, 0);
        // Over an origin at -1, ground at 0.52 is 24.32 cells up and would round up to 25; sunk by
        // half a cell it is 23.82 and becomes 24.
        const Vec3 a = corners[first] - sink;
        const Vec3 b = corners[first + 1] - sink;
        const Vec3 c = corners[first + 2] - sink;
        isBuilt = rcRasterizeTriangle(&context, &a.x, &b.x, &c.x,
                                      IsGentleSlope(a, b, c) ? RC_WALKABLE_AREA : RC_NULL_AREA, *spans, CLIMB_CELLS);
    }
    // Erosion has to come before the storeys are cut, because each storey takes a copy of the
    // areas. The cutting also drops the border, which leaves the 40 by 40 cells that CopyLayer
    // counts on.
    isBuilt = isBuilt && rcBuildCompactHeightfield(&context, HEADROOM_CELLS, CLIMB_CELLS, *spans, *floor) &&
              rcErodeWalkableArea(&context, ClearanceCells(_clearance), *floor) &&
              rcBuildHeightfieldLayers(&context, *floor, border, HEADROOM_CELLS, *storeys);
    if (!isBuilt) {
        Log::Error("The walkable surface near ({}, {}) could not be rasterised", low.x, low.z);
        return;
    }
    for (int storey = 0; storey < storeys->nlayers; ++storey) {
        tile.layers.push_back(CopyLayer(storeys->layers[storey], tile.column, tile.row, storey));
    }
}

void TiledNavMesh::Rebuild(Tile& tile) {
    tile.isStale = false;
    for (CellLayer& layer : tile.layers) {
        // The old tile goes first, as Detour refuses a second in the same place; on the first
        // build there is none and the call changes nothing. If building then fails, this storey is
        // without ground, at least until the tile is next stale.
        _polygons->removeTile(_polygons->getTileRefAt(tile.column, tile.row, layer.header.tlayer), nullptr, nullptr);
        if (!BuildPolygons(layer, tile.footprints, _clearance, *_polygons)) {
            Log::Error("The navigation mesh near ({}, {}) is too intricate to build", layer.header.bmin[0],
                       layer.header.bmin[2]);
        }
    }
}

} // namespace Engine
