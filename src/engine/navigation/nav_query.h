#pragma once

#include "engine/core/math.h"

#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

namespace Engine {

// A point together with the polygon that it lies on.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{};
};

// Questions put to the polygons of a navigation mesh. For the navigation folder's own use; the game asks `Navigation`.
class NavQuery {
public:
    // A path search gives up, with the best partial path, after visiting `searchLimit` polygons.
    NavQuery(const dtNavMesh& polygons, int searchLimit);

    std::optional<NavPoint> Nearest(const Vec3& point, float maxDistance) const;
    std::optional<Vec3> NearestEdge(const NavPoint& from, float maxDistance) const;

    struct Walk {
        Vec3 end{};
        size_t polygonCount = 0;
        bool isComplete = false;
    };
    // These fill `polygons` with those crossed on the way.
    Walk WalkStraight(const NavPoint& from, const Vec3& to, std::span<dtPolyRef> polygons) const;
    Walk Slide(const NavPoint& from, const Vec3& toward, std::span<dtPolyRef> polygons) const;
    Walk Search(const NavPoint& from, const NavPoint& to, std::span<dtPolyRef> polygons) const;

    void PullTaut(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons,
                  std::vector<Vec3>& corners) const;

    dtNavMeshQuery* Detour() { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

private:
    std::optional<NavPoint> NearestWithin(const Vec3& point, const Vec3& reach) const;

    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

} // namespace Engine
