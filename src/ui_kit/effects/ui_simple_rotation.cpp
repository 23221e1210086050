/*
 * Keeps its own angle, wrapped at 360, and overwrites the object's local rotation with it each
 * frame, x and y included.
 */
#include "ui_kit/effects/ui_simple_rotation.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace Halvora::UI {

DEFINE_COMPONENT(UISimpleRotation, _rotationSpeed, _rot)

void UISimpleRotation::Update() {
    _rot = Repeat(_rot + Time::DeltaTime() * _rotationSpeed, 360);
    GetTransform().SetLocalEulerAngles({0, 0, _rot});
}

} // namespace Halvora::UI
