/*
 * Moves a transform between two ends over a set time and picks random points to throw items at.
 * The coroutine has its own copy of the flight, in which each end keeps its last known point.
 */
#include "world/items/item_flight.h"

#include "common/so_config_data.h"
#include "common/time/time_manager.h"
#include "engine/core/random.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Stackable {

Routine ItemFlight::Co_ArcTween(Ref<Transform> item, ItemFlight flight, std::function<void()> onLanding) {
    for (float elapsed = 0; elapsed < flight.seconds;) {
        const float progress = elapsed / flight.seconds;
        const float raise = WorldManager::SO_Config().ItemPopOutYCurve.Evaluate(progress) * flight.height;
        item->SetPosition(Lerp(flight.start.Track(), flight.end.Track(), progress) + VEC_UP * raise);
        elapsed += TimeManager::deltaTime();
        co_await NextFrame();
    }
    // Progress stays below 1 inside the loop, and a flight of zero seconds never enters it, so the
    // end position has to be set here.
    item->SetPosition(flight.end.Track());
    if (onLanding)
        onLanding();
}

Vec3 ItemFlight::RandomLandingPoint(Vec3 origin, float minDistance, float maxDistance) {
    const float distance = Random::Range(minDistance, maxDistance);
    const float angle = Random::Range(0.0F, 360.0F) * DEG_TO_RAD;
    return origin + Vec3(std::cos(angle), 0, std::sin(angle)) * distance;
}

} // namespace Tavrel::ArcadeWorld::Stackable
