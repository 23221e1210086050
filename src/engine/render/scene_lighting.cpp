/*
 * Remembers the SceneLighting that was enabled last and gives out its values while it is active
 * and enabled; at other times Current gives a constant default Lighting.
 */
#include "engine/render/scene_lighting.h"

#include "engine/scene/define_component.h"

namespace Engine {
namespace {

Ref<SceneLighting> current;

} // namespace

DEFINE_COMPONENT(SceneLighting, keyDirection, keyColor, fillDirection, fillColor, skyColor, groundColor, rimColor,
                 shadowColor)

const Lighting& SceneLighting::Current() {
    static const Lighting daylight;
    return current && current->IsActiveAndEnabled() ? *current : daylight;
}

void SceneLighting::OnEnable() {
    current = this;
}

} // namespace Engine
