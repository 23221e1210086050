/*
 * Puts engine vectors to Detour's queries and turns failure into an empty optional or a Walk of no
 * polygons. A caller first pins a point to a polygon with Nearest, then walks, slides or searches
 * from there; PullTaut turns the polygons of a search into corners. The mesh must outlive the
 * query, which keeps a pointer to it.
 */
#include "engine/navigation/nav_query.h"

#include "engine/navigation/ground_plane.h"

namespace Engine {
namespace {

constexpr float UNDERFOOT_REACH = 0.01f;

} // namespace

NavQuery::NavQuery(const dtNavMesh& polygons, int searchLimit) {
    _query.init(&polygons, searchLimit);
}

std::optional<NavPoint> NavQuery::Nearest(const Vec3& point, float maxDistance) const {
    // Most points lie straight above the mesh, and looking only there is several times cheaper.
    auto nearest = NearestWithin(point, {UNDERFOOT_REACH, maxDistance, UNDERFOOT_REACH});
    // Detour gathers candidates by their bounds, so even the thin column can bring back a point
    // off to the side; then the whole cube is searched.
    if (!nearest || glm::length(OnGround(nearest->position - point)) > UNDERFOOT_REACH) {
        nearest = NearestWithin(point, Vec3(maxDistance));
    }
    // The cube's corners lie further out than its half width: for a reach of 4, about 6.93.
    return nearest && glm::distance(nearest->position, point) <= maxDistance ? nearest : std::nullopt;
}

std::optional<Vec3> NavQuery::NearestEdge(const NavPoint& from, float maxDistance) const {
    float distance = 0;
    Vec3 edge{};
    Vec3 normal{};
    const dtStatus status =
        _query.findDistanceToWall(from.polygon, &from.position.x, maxDistance, &_filter, &distance, &edge.x, &normal.x);
    // With no wall in reach Detour reports the full `maxDistance`, hence the strict comparison.
    return dtStatusSucceed(status) && distance < maxDistance ? std::optional(edge) : std::nullopt;
}

NavQuery::Walk NavQuery::WalkStraight(const NavPoint& from, const Vec3& to, std::span<dtPolyRef> polygons) const {
    float fraction = 0;
    Vec3 normal{};
    int count = 0;
    const dtStatus status = _query.raycast(from.polygon, &from.position.x, &to.x, &_filter, &fraction, &normal.x,
                                           polygons.data(), &count, static_cast<int>(polygons.size()));
    // Running out of room in `polygons` still counts as success but adds a detail bit. Comparing
    // with plain DT_SUCCESS turns that away too, since the last polygon stored would not be the
    // one under the end.
    if (status != DT_SUCCESS || count == 0) {
        return {from.position, 0, false};
    }
    Walk walk{fraction >= 1 ? to : glm::mix(from.position, to, fraction), static_cast<size_t>(count), fraction >= 1};
    walk.end.y = from.position.y;
    _query.getPolyHeight(polygons[walk.polygonCount - 1], &walk.end.x, &walk.end.y);
    return walk;
}

NavQuery::Walk NavQuery::Slide(const NavPoint& from, const Vec3& toward, std::span<dtPolyRef> polygons) const {
    Vec3 end = from.position;
    int count = 0;
    _query.moveAlongSurface(from.polygon, &from.position.x, &toward.x, &_filter, &end.x, polygons.data(), &count,
                            static_cast<int>(polygons.size()));
    end.y = from.position.y;
    return {end, static_cast<size_t>(count), false};
}

NavQuery::Walk NavQuery::Search(const NavPoint& from, const NavPoint& to, std::span<dtPolyRef> polygons) const {
    int count = 0;
    const dtStatus status = _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_filter,
                                            polygons.data(), &count, static_cast<int>(polygons.size()));
    // A partial path is a success to Detour; it shows below in a last polygon that is not the
    // goal's.
    if (dtStatusFailed(status) || count == 0) {
        return {from.position, 0, false};
    }
    const dtPolyRef last = polygons[static_cast<size_t>(count - 1)];
    Walk walk{to.position, static_cast<size_t>(count), last == to.polygon};
    if (!walk.isComplete) {
        _query.closestPointOnPoly(last, &to.position.x, &walk.end.x, nullptr);
    }
    return walk;
}

void NavQuery::PullTaut(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons,
                        std::vector<Vec3>& corners) const {
    // Room for both ends and a corner at each crossing between polygons: 3 polygons have 2
    // crossings, so up to 4 corners get 5 places.
    corners.resize(polygons.size() + 2);
    int count = 0;
    _query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners.front().x,
                            nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(static_cast<size_t>(count));
}

std::optional<NavPoint> NavQuery::NearestWithin(const Vec3& point, const Vec3& reach) const {
    NavPoint nearest;
    const dtStatus status = _query.findNearestPoly(&point.x, &reach.x, &_filter, &nearest.polygon, &nearest.position.x);
    // Finding nothing is a success as well, with polygon 0.
    return dtStatusSucceed(status) && nearest.polygon != 0 ? std::optional(nearest) : std::nullopt;
}

} // namespace Engine
