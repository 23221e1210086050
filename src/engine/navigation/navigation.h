#pragma once

#include "engine/core/math.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

struct NavPath {
    // From the start to the goal, or to as near the goal as one can walk. Empty when the start is off the mesh.
    std::vector<Vec3> corners;
    bool isComplete = false;

    float Length() const;
};

// Where units can walk: the active NavSurfaces less the active NavObstacles. Every answer reflects them as they are
// at that moment.
class Navigation {
public:
    // The nearest walkable point within that distance.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    // The nearest point on the rim of the walkable area, from inside or outside, within 16 units.
    static std::optional<Vec3> FindClosestEdge(Vec3 point);
    // How far a straight walk from `from` toward `to` gets before it meets the rim.
    static std::optional<Vec3> WalkStraight(Vec3 from, Vec3 to);
    struct RimWalk {
        Vec3 end;
        // Stopped before it had gone its whole length: it met a face almost head on, or ran into a corner.
        bool isBlocked = false;
    };
    // A walk as long as from `from` to `to`, in that direction, that slides on along the rim where it meets it, as a
    // body slides along a wall, and keeps its length: along a face that it meets at a slant it goes as far as it would
    // have gone straight on. It never turns far from its direction, let alone back round a corner, so that it ends on
    // the walker's side of whatever stands in the way.
    static std::optional<RimWalk> WalkAlongRim(Vec3 from, Vec3 to);
    // Brings each target back to where a straight walk toward it from `from` would end, finding `from` only once. Off
    // the walkable area, `from` leaves them all as they are.
    static void WalkStraightToEach(Vec3 from, std::span<Vec3> targets);
    // Searches the whole world, so not for every frame. A goal inside an obstacle stands for the obstacle's rim.
    static NavPath FindPath(Vec3 from, Vec3 to);

    // Moves the agents. Runs after the Update hooks and before routines, so that a routine may hold a unit in the air.
    static void Step();
};

} // namespace Engine
