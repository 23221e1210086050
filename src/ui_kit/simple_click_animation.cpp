/*
 * Plays a scale curve over the object on each click, relative to the scale it had in Awake.
 */
#include "ui_kit/simple_click_animation.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"

namespace Halvora::UIv2 {

DEFINE_COMPONENT(SimpleClickAnimation, _style, _duration, _curve, OnClickButton)

void SimpleClickAnimation::Awake() {
    _orgScale = GetTransform().LocalScale();
}

void SimpleClickAnimation::OnEnable() {
    // Disabling can stop a bounce halfway, so the scale is put back here.
    GetTransform().SetLocalScale(_orgScale);
}

void SimpleClickAnimation::OnDisable() {
    _coPlayAnimation.Stop();
}

void SimpleClickAnimation::OnClickButton(Button* /*button*/) {
    if (!GetGameObject().IsActiveInHierarchy() || _style != EAnimationStyle::Bounce)
        return;
    // Two running bounces would both write the scale.
    _coPlayAnimation.Stop();
    _coPlayAnimation = StartRoutine(Co_PlayBounce());
}

Routine SimpleClickAnimation::Co_PlayBounce() {
    const float limit = _duration;
    // A duration of zero skips the loop, and with it the division by the limit.
    for (float timer = 0; timer < limit; timer += Time::DeltaTime()) {
        GetTransform().SetLocalScale(_orgScale * _curve.Evaluate(timer / limit));
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at 1.
    GetTransform().SetLocalScale(_orgScale);
}

} // namespace Halvora::UIv2
