#pragma once

#include "engine/navigation/nav_query.h"

#include <DetourPathCorridor.h>

#include <optional>

namespace Engine {

// The part of an agent that lives on the polygons: where it stands and the corridor to its destination. A path is
// planned inside the call that asks for it, never queued.
class Walker {
public:
    Walker();

    // Stands on the mesh near `point`, still heading for the same destination; off the mesh when none is near.
    void Place(NavQuery& query, const Vec3& point);
    void Lift() { _isPlaced = false; }
    bool IsPlaced() const { return _isPlaced; }
    Vec3 Position() const;

    void SetDestination(NavQuery& query, const Vec3& destination);
    void Stop() { _destination.reset(); }
    const std::optional<Vec3>& Destination() const { return _destination; }

    // Makes footing and path good again after polygons were rebuilt.
    void Repair(NavQuery& query);

    // The level velocity that follows the path without overshooting its end. Arriving drops the destination.
    Vec2 Steer(NavQuery& query, float speed, float deltaTime);
    // Slides along the mesh's edges rather than leaving it.
    void Move(NavQuery& query, const Vec3& offset);

private:
    void Plan(NavQuery& query);
    // Drags the end of the path to the destination along the surface; false when something stops it on the way.
    bool MoveEnd(NavQuery& query);

    dtPathCorridor _corridor;
    std::optional<Vec3> _destination;
    Vec3 _plannedFrom{};
    bool _isPlaced = false;
    bool _isPathComplete = false;
    bool _isPathStraight = false;
    bool _wasJustOrdered = false;
};

} // namespace Engine
