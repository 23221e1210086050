#include "guidance/tutorial/walk_hint.h"

#include "characters/player/player.h"
#include "engine/scene/define_component.h"
#include "world/world_manager.h"

namespace Tavrel::OnBoarding {

DEFINE_COMPONENT(WalkHint, _learnedDistance)

void WalkHint::Update() {
    // A step longer than this in one frame is the hero being placed, not walking.
    constexpr float LONGEST_STRIDE = 1;
    const Player* player = WorldManager::Player();
    if (!player)
        return;
    const Vec3 position = player->Position();
    if (_lastPosition) {
        const float stride = glm::distance(Vec2(position.x, position.z), Vec2(_lastPosition->x, _lastPosition->z));
        if (stride < LONGEST_STRIDE)
            _walked += stride;
    }
    _lastPosition = position;
    if (_walked >= _learnedDistance)
        SetObjectActive(false);
}

} // namespace Tavrel::OnBoarding
