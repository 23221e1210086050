#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "foundation/namespaces.h"

#include <functional>

namespace Tavrel::ArcadeWorld::Stackable {

// One end of a flight: a fixed point, or a transform that is followed and, once destroyed, leaves its last position.
struct FlightEnd {
    Ref<Transform> followed;
    Vec3 point;

    Vec3 Track() {
        if (followed)
            point = followed->Position();
        return point;
    }
};

// The hop that resource pieces and field items make, on game time: straight from end to end, and raised on the way by
// the tuning asset's pop-out curve.
struct ItemFlight {
    FlightEnd start;
    FlightEnd end;
    float height = 0;
    float seconds = 0;

    // Puts the item exactly on the end, then calls back if there is a callback.
    static Routine Co_ArcTween(Ref<Transform> item, ItemFlight flight, std::function<void()> onLanding);

    // A point at the height of `origin`, in any direction from it.
    static Vec3 RandomLandingPoint(Vec3 origin, float minDistance, float maxDistance);
};

} // namespace Tavrel::ArcadeWorld::Stackable
