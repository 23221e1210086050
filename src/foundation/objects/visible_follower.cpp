/*
 * Enabling only starts a coroutine, while disabling acts at once; both end in SetVisibleFollowers.
 */
#include "foundation/objects/visible_follower.h"

#include "engine/scene/define_component.h"

namespace Halvora::Util {

DEFINE_COMPONENT(VisibleFollower, _followers, SetVisibleFollowers)

void VisibleFollower::SetVisibleFollowers(bool visible) {
    for (GameObject* follower : _followers)
        if (follower)
            follower->SetActive(visible);
}

void VisibleFollower::OnEnable() {
    StartRoutine(Co_Enable());
}

void VisibleFollower::OnDisable() {
    // Stopping comes first, so a coroutine still waiting for its frame cannot show the followers
    // after they are hidden.
    StopAllRoutines();
    SetVisibleFollowers(false);
}

Routine VisibleFollower::Co_Enable() {
    co_await NextFrame();
    SetVisibleFollowers(true);
}

} // namespace Halvora::Util
