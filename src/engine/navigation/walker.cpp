#include "engine/navigation/walker.h"

#include "engine/navigation/ground_plane.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Engine {
namespace {

constexpr int MAX_PATH_POLYGONS = 128;
constexpr int MAX_SLIDE_POLYGONS = 16;
constexpr float NEAR_REACH = 4;
constexpr float FAR_REACH = 16;
constexpr float ARRIVAL_DISTANCE = 0.02f;
constexpr float SEAM_WIDTH = 1e-3f;
constexpr float SHORTCUT_RANGE = 8;
// A partial path that gained this much ground is worth continuing from its end.
constexpr float WORTHWHILE_PROGRESS = 1;
// A destination that moves less than this keeps its way round what is in between. Planned afresh, the way could flip
// from side to side of an obstacle whose two ways round are about as long, and the walker would rock on the spot.
constexpr float KEEPS_ITS_WAY = 0.25f;

std::optional<NavPoint> FindFooting(const NavQuery& query, const Vec3& point) {
    const auto near = query.Nearest(point, NEAR_REACH);
    return near ? near : query.Nearest(point, FAR_REACH);
}

} // namespace

Walker::Walker() {
    // The corridor wants one slot more than it ever fills.
    _corridor.init(MAX_PATH_POLYGONS + 1);
}

void Walker::Place(NavQuery& query, const Vec3& point) {
    const auto footing = FindFooting(query, point);
    _isPlaced = footing.has_value();
    if (footing) {
        _corridor.reset(footing->polygon, &footing->position.x);
        Plan(query);
    }
}

Vec3 Walker::Position() const {
    const float* position = _corridor.getPos();
    return {position[0], position[1], position[2]};
}

void Walker::SetDestination(NavQuery& query, const Vec3& destination) {
    _wasJustOrdered = true;
    if (_destination == destination) {
        return;
    }
    const bool isNudged = _destination && _isPathComplete && glm::distance(*_destination, destination) < KEEPS_ITS_WAY;
    _destination = destination;
    if (!isNudged || !MoveEnd(query)) {
        Plan(query);
    }
}

bool Walker::MoveEnd(NavQuery& query) {
    if (!_corridor.moveTargetPosition(&_destination->x, query.Detour(), query.Filter())) {
        return false;
    }
    const float* end = _corridor.getTarget();
    return glm::length(OnGround(Vec3(end[0], end[1], end[2]) - *_destination)) < SEAM_WIDTH;
}

void Walker::Repair(NavQuery& query) {
    const bool mayHaveBetterPath = _destination && !_isPathStraight;
    if (_isPlaced && (mayHaveBetterPath || !_corridor.isValid(MAX_PATH_POLYGONS, query.Detour(), query.Filter()))) {
        Place(query, Position());
    }
}

Vec2 Walker::Steer(NavQuery& query, float speed, float deltaTime) {
    const bool wasJustOrdered = std::exchange(_wasJustOrdered, false);
    if (!_destination) {
        return {};
    }
    constexpr int LOOK_AHEAD = 3;
    std::array<Vec3, LOOK_AHEAD> corners{};
    std::array<unsigned char, LOOK_AHEAD> flags{};
    std::array<dtPolyRef, LOOK_AHEAD> polygons{};
    const int count =
        _corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), LOOK_AHEAD, query.Detour(), query.Filter());
    const Vec2 toCorner = count > 0 ? OnGround(corners[0] - Position()) : Vec2();
    const float distance = glm::length(toCorner);
    const bool isLastLeg = count == 0 || (flags[0] & DT_STRAIGHTPATH_END) != 0;

    if (isLastLeg && distance < ARRIVAL_DISTANCE) {
        if (!_isPathComplete && glm::distance(_plannedFrom, Position()) > WORTHWHILE_PROGRESS) {
            Plan(query);
        } else if (!wasJustOrdered) {
            Stop();
        }
        return {};
    }
    if (count > 1) {
        _corridor.optimizePathVisibility(&corners[1].x, SHORTCUT_RANGE, query.Detour(), query.Filter());
    }
    return toCorner / distance * (isLastLeg ? std::min(speed, distance / deltaTime) : speed);
}

void Walker::Move(NavQuery& query, const Vec3& offset) {
    const Vec3 start = Position();
    const Vec3 target = start + offset;
    _corridor.movePosition(&target.x, query.Detour(), query.Filter());
    // Rounding can put a point on the seam of two polygons inside neither. The move then stalls, or ends on some
    // distant wall.
    if (glm::length(OnGround(Position() - target)) > glm::length(offset) - SEAM_WIDTH / 100) {
        const auto ground = query.Nearest(target, NEAR_REACH);
        const bool isOnSeam = ground && glm::length(OnGround(ground->position - target)) < SEAM_WIDTH;
        Place(query, isOnSeam ? target : start);
    }
    if (!_destination) {
        // Otherwise the corridor would grow behind a walker that is being jostled along.
        const Vec3 position = Position();
        _corridor.reset(_corridor.getFirstPoly(), &position.x);
    }
}

void Walker::Plan(NavQuery& query) {
    if (!_isPlaced || !_destination) {
        return;
    }
    const NavPoint from{_corridor.getFirstPoly(), Position()};
    std::array<dtPolyRef, MAX_PATH_POLYGONS> polygons;
    NavQuery::Walk walk = query.WalkStraight(from, *_destination, polygons);
    _isPathStraight = walk.isComplete;
    if (!walk.isComplete) {
        if (const auto goal = FindFooting(query, *_destination)) {
            walk = query.Search(from, *goal, polygons);
        }
    }
    if (!walk.isComplete) {
        // A search ranks polygons by their edges' midpoints; against a barrier, sliding along it often ends closer.
        std::array<dtPolyRef, MAX_SLIDE_POLYGONS> slid;
        const NavQuery::Walk slide = query.Slide(from, *_destination, slid);
        if (glm::distance(slide.end, *_destination) <= glm::distance(walk.end, *_destination)) {
            walk = slide;
            std::copy_n(slid.begin(), slide.polygonCount, polygons.begin());
        }
    }
    _isPathComplete = walk.isComplete;
    _plannedFrom = from.position;
    if (walk.polygonCount == 0) {
        _corridor.reset(from.polygon, &from.position.x);
        return;
    }
    _corridor.setCorridor(&walk.end.x, polygons.data(), static_cast<int>(walk.polygonCount));
}

} // namespace Engine
