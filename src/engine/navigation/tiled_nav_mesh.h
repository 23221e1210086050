#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class dtNavMesh;

namespace Engine {

// The patch of ground that an obstacle takes up: a turned rectangle grown by a radius, so that one shape serves
// boxes (no radius) and cylinders (no extent).
struct Footprint {
    Vec2 center{};
    Vec2 right{1, 0};
    Vec2 halfSize{};
    float radius = 0;

    float DistanceTo(Vec2 point) const;
    bool operator==(const Footprint&) const = default;
};

// Walkable polygons made from triangles, in square tiles. Each tile keeps its rasterised cells, so blocking or
// freeing a footprint rebuilds only the polygons of the few tiles under it.
class TiledNavMesh {
public:
    // `corners` holds three world positions to a triangle. Polygons keep `clearance` from edges and footprints.
    TiledNavMesh(std::span<const Vec3> corners, float clearance);
    ~TiledNavMesh();

    void Block(const Footprint& footprint);
    void Unblock(const Footprint& footprint);

    // Brings the polygons up to date with the footprints; says whether any changed.
    bool Refresh();

    const dtNavMesh& Polygons() const;

private:
    struct Tile;
    struct PolygonsDeleter {
        void operator()(dtNavMesh* polygons) const;
    };

    template <class Visit>
    void ForEachTile(Vec2 low, Vec2 high, Visit visit);
    template <class Visit>
    void ChangeTilesUnder(const Footprint& footprint, Visit visit);
    void Rasterise(Tile& tile, std::span<const Vec3> corners) const;
    void Rebuild(Tile& tile);

    float _clearance;
    Vec3 _origin{};
    float _top = 0;
    int _columns = 1;
    int _rows = 1;
    std::vector<Tile> _tiles;
    bool _isStale = true;
    std::unique_ptr<dtNavMesh, PolygonsDeleter> _polygons;
};

} // namespace Engine
