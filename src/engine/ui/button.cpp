#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/enabled_component.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr float SINK_DEPTH = 0.08F;
constexpr float SINK_SECONDS = 0.05F;
constexpr float SPRING_SECONDS = 0.35F;
constexpr float SPRING_SWINGS = 1.5F;

} // namespace

DEFINE_COMPONENT(Button, _onClick, _interactable, _bounce, _inertSprite)

void Button::OnEnable() {
    RectTransform::Of(GetGameObject());
    SetInteractable(_interactable);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (auto* image = GetComponent<Image>())
        image->SetOverrideSprite(interactable ? nullptr : _inertSprite);
}

bool Button::AcceptsInput() const {
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent())
        if (const auto* group = EnabledComponent<CanvasGroup>(*object); group && !group->Interactable())
            return false;
    return _interactable;
}

float Button::BounceScale() const {
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - _changedAt);
    if (!_bounce)
        return 1;
    if (_isHeld)
        return 1 - SINK_DEPTH * Clamp01(elapsed / SINK_SECONDS);
    const float t = Clamp01(elapsed / SPRING_SECONDS);
    return 1 - SINK_DEPTH * (1 - t) * std::cos(t * SPRING_SWINGS * 2 * PI);
}

void Button::RaiseClick() {
    _onClick.Invoke(*this);
    _clicked.Raise();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (!AcceptsInput())
        return;
    _isHeld = true;
    _changedAt = Time::UnscaledNow();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    if (std::exchange(_isHeld, false))
        _changedAt = Time::UnscaledNow();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput())
        RaiseClick();
}

} // namespace Engine
