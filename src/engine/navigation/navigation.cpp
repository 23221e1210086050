#include "engine/navigation/navigation.h"

#include "engine/core/time.h"
#include "engine/navigation/ground_plane.h"
#include "engine/navigation/nav_query.h"
#include "engine/navigation/nav_world.h"

#include <array>

namespace Engine {
namespace {

constexpr float EDGE_REACH = 16;
constexpr float PATH_END_REACH = 4;
constexpr float ON_MESH_TOLERANCE = 0.01F;
constexpr std::size_t MAX_PATH_POLYGONS = 4096;
constexpr std::size_t MAX_STRAIGHT_POLYGONS = 256;
constexpr std::size_t MAX_SLIDE_POLYGONS = 16;

} // namespace

float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) {
    const NavQuery* query = NavWorld::Instance().AgentQuery();
    const auto nearest = query ? query->Nearest(point, maxDistance) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

std::optional<Vec3> Navigation::FindClosestEdge(Vec3 point) {
    const NavQuery* query = NavWorld::Instance().AgentQuery();
    const auto nearest = query ? query->Nearest(point, EDGE_REACH) : std::nullopt;
    if (!nearest)
        return std::nullopt;
    const bool isOutside = glm::distance(OnGround(nearest->position), OnGround(point)) > ON_MESH_TOLERANCE;
    return isOutside ? nearest->position : query->NearestEdge(*nearest, EDGE_REACH);
}

std::optional<Vec3> Navigation::WalkStraight(Vec3 from, Vec3 to) {
    const NavQuery* query = NavWorld::Instance().AgentQuery();
    const auto start = query ? query->Nearest(from, PATH_END_REACH) : std::nullopt;
    std::array<dtPolyRef, MAX_STRAIGHT_POLYGONS> polygons;
    return start ? std::optional(query->WalkStraight(*start, to, polygons).end) : std::nullopt;
}

std::optional<Navigation::RimWalk> Navigation::WalkAlongRim(Vec3 from, Vec3 to) {
    // In short steps, so that the walk follows a curved rim round instead of leaving it at a tangent.
    constexpr int STEPS = 4;
    constexpr int MOST_STEPS = 3 * STEPS;
    constexpr float STOPPED = 1e-3F;
    // Of the widest angle by which the rim may turn the walk.
    constexpr float WIDEST_TURN_COSINE = 0.45F;
    // Of its length, what a walk may fall short by and still have gone the whole way: a step that the rim cuts short
    // leaves a sliver, which may then meet a crease of the rim as though it were a corner.
    constexpr float SLIVER = 0.1F / STEPS;
    const NavQuery* query = NavWorld::Instance().AgentQuery();
    const auto start = query ? query->Nearest(from, PATH_END_REACH) : std::nullopt;
    if (!start)
        return std::nullopt;
    const Vec3 wanted(to.x - start->position.x, 0, to.z - start->position.z);
    const float length = glm::length(wanted);
    const float stepLength = length / STEPS;
    const Vec3 direction = Normalized(wanted);
    Vec3 heading = direction;
    float left = length;
    NavPoint at = *start;
    std::array<dtPolyRef, MAX_SLIDE_POLYGONS> polygons;
    for (int step = 0; step < MOST_STEPS && left > STOPPED; ++step) {
        const float tried = std::min(stepLength, left);
        const NavQuery::Walk slide = query->Slide(at, at.position + heading * tried, polygons);
        const Vec3 moved(slide.end.x - at.position.x, 0, slide.end.z - at.position.z);
        const float gone = glm::length(moved);
        // A face met almost head on, or a corner, stops it rather than send it sideways or back.
        if (slide.polygonCount == 0 || gone < STOPPED || glm::dot(moved, direction) < gone * WIDEST_TURN_COSINE)
            break;
        // Turned by the rim, the walk goes on the way that the rim turned it.
        if (gone < tried * (1 - STOPPED))
            heading = moved / gone;
        left -= gone;
        at = {polygons[slide.polygonCount - 1], slide.end};
    }
    return RimWalk{at.position, left > STOPPED + length * SLIVER};
}

void Navigation::WalkStraightToEach(Vec3 from, std::span<Vec3> targets) {
    const NavQuery* query = NavWorld::Instance().AgentQuery();
    const auto start = query ? query->Nearest(from, PATH_END_REACH) : std::nullopt;
    if (!start)
        return;
    std::array<dtPolyRef, MAX_STRAIGHT_POLYGONS> polygons;
    for (Vec3& target : targets)
        target = query->WalkStraight(*start, target, polygons).end;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const NavQuery* query = NavWorld::Instance().ThoroughQuery();
    const auto start = query ? query->Nearest(from, PATH_END_REACH) : std::nullopt;
    if (!start)
        return {};
    const auto goal = query->Nearest(to, PATH_END_REACH);
    if (!goal)
        return {{start->position}, false};

    std::vector<dtPolyRef> polygons(MAX_PATH_POLYGONS);
    const NavQuery::Walk walk = query->Search(*start, *goal, polygons);
    NavPath path{{}, walk.isComplete};
    query->PullTaut(start->position, walk.end, std::span(polygons).first(walk.polygonCount), path.corners);
    return path;
}

void Navigation::Step() {
    NavWorld::Instance().Step(Time::DeltaTime());
}

} // namespace Engine
