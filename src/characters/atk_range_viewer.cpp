/*
 * Shows and hides a unit's range circle by fading its sprite. Each new fade stops the one before
 * and carries on from the alpha reached so far, so quick changes do not make it jump.
 */
#include "characters/atk_range_viewer.h"

#include "common/time/time_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(AtkRangeViewer, _go_Range, _rangeSprite, _isShowImmediately)

bool AtkRangeViewer::Visible() const {
    // Still true during a fade-out, because the circle is switched off only when the fade has
    // ended.
    return _go_Range && _go_Range->IsActiveSelf();
}

float AtkRangeViewer::Range() const {
    return _go_Range ? _go_Range->GetTransform().LocalScale().x : 0;
}

void AtkRangeViewer::SetRange(float radius) {
    // The scale is the radius itself, so the circle must measure 1 in radius at scale 1.
    if (_go_Range)
        _go_Range->GetTransform().SetLocalScale(Vec3(radius));
}

void AtkRangeViewer::HideRange_Immediately() {
    _curAlphaCo.Stop();
    if (!HasCircle())
        return;
    _rangeSprite->color.a = 0;
    _go_Range->SetActive(false);
}

void AtkRangeViewer::Validate() const {
    if (!HasCircle())
        ReportProblem("needs a circle and its sprite");
}

void AtkRangeViewer::StartFade(float targetAlpha) {
    _curAlphaCo.Stop();
    // Co_Fade uses the circle and sprite unchecked and relies on this test.
    if (HasCircle() && GetGameObject().IsActiveInHierarchy())
        _curAlphaCo = StartRoutine(Co_Fade(targetAlpha));
}

Routine AtkRangeViewer::Co_Fade(float targetAlpha) {
    if (targetAlpha > 0)
        _go_Range->SetActive(true);
    while (_rangeSprite->color.a != targetAlpha) {
        // Alpha changes by 1 per second, so a full fade between 0 and 0.5 takes half a second. The
        // step must land exactly on the target for the loop to end.
        _rangeSprite->color.a = MoveTowards(_rangeSprite->color.a, targetAlpha, TimeManager::deltaTime());
        co_await NextFrame();
    }
    _go_Range->SetActive(targetAlpha > 0);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
