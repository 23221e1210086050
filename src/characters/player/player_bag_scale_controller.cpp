/*
 * Turns the cargo's fill into a scale for the bag and eases toward it over a few frames in a
 * routine, of which one at most runs at a time.
 */
#include "characters/player/player_bag_scale_controller.h"

#include "battle/cargo/cargo_manager.h"
#include "common/time/time_manager.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(PlayerBagScaleController, _bagTrans, _boingCurve)

void PlayerBagScaleController::RefreshBagScale_WithBoingAction() {
    constexpr float GROWTH_WHEN_FULL = 0.2F;
    // Both counts are cast first, since an integer division would give 0 until the cargo is full.
    // Half full gives a scale of 1.1, and an overfull cargo stays at 1.2.
    const float fill = static_cast<float>(CargoManager::CurCargo()) / static_cast<float>(CargoManager::MaxCargo());
    // Two routines would fight over the scale. The new one starts from wherever the old one left
    // the bag.
    _boing.Stop();
    if (_bagTrans)
        _boing = StartRoutine(Co_Boing(1 + GROWTH_WHEN_FULL * Clamp01(fill)));
}

void PlayerBagScaleController::Validate() const {
    if (!_bagTrans)
        ReportProblem("needs a bag");
}

Routine PlayerBagScaleController::Co_Boing(float targetScale) {
    const float startScale = _bagTrans->LocalScale().x;
    for (float elapsed = 0; elapsed < BOING_DURATION;) {
        elapsed += TimeManager::deltaTime();
        const float rate = elapsed / BOING_DURATION;
        // Added on top of the blend: halfway from 1 to 1.2, a curve value of 1 gives 1.1 + 0.5 =
        // 1.6.
        const float bounce = BOING_MULT_VALUE * Clamp01(_boingCurve.Evaluate(rate));
        _bagTrans->SetLocalScale(Vec3(Lerp(startScale, targetScale, rate) + bounce));
        co_await NextFrame();
    }
    // The last step can overshoot the duration or still hold some bounce, so the exact target is
    // set at the end.
    _bagTrans->SetLocalScale(Vec3(targetScale));
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
