/*
 * Shows the hint while the hero can be steered and adds up the ground he covers, until the learned
 * distance switches the whole object off.
 */
#include "guidance/tutorial/walk_hint.h"

#include "characters/player/player.h"
#include "engine/scene/define_component.h"
#include "world/world_manager.h"

#include <utility>

namespace Tavrel::OnBoarding {

namespace {

bool HeroCanWalk(const Player* player) {
    return player && !player->IsBlockJoyStick();
}

} // namespace

DEFINE_COMPONENT(WalkHint, _learnedDistance)

void WalkHint::OnEnable() {
    ShowParts(HeroCanWalk(WorldManager::Player()));
}

void WalkHint::Update() {
    // A step longer than this in one frame is the hero being placed, not walking.
    constexpr float LONGEST_STRIDE = 1;
    const Player* player = WorldManager::Player();
    ShowParts(HeroCanWalk(player));
    if (!player)
        return;
    const Vec3 position = player->Position();
    if (_lastPosition) {
        const float stride = glm::distance(Vec2(position.x, position.z), Vec2(_lastPosition->x, _lastPosition->z));
        if (stride < LONGEST_STRIDE)
            _walked += stride;
    }
    // Updated after a skipped jump too, so the next stride is measured from the new place.
    _lastPosition = position;
    if (_walked >= _learnedDistance)
        SetObjectActive(false);
}

// Switches the children and not this object, whose Update has to keep running. The empty optional
// equals neither value, so the first call takes effect.
void WalkHint::ShowParts(bool shown) {
    if (std::exchange(_partsShown, shown) == shown)
        return;
    for (GameObject* part : GetGameObject().Children())
        part->SetActive(shown);
}

} // namespace Tavrel::OnBoarding
