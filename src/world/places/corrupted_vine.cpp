/*
 * Holds the dissolve animations still from Awake until Reveal lets them go.
 */
#include "world/places/corrupted_vine.h"

#include "common/visuals/dissolve_anim_player.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::Interaction {

DEFINE_COMPONENT(CorruptedVine, _dissolveAnims, _otherFxs, Reveal)

void CorruptedVine::Awake() {
    for (const auto& dissolve : _dissolveAnims)
        if (dissolve)
            dissolve->SetEnabled(false);
}

void CorruptedVine::Reveal(bool immediate) {
    for (const auto& dissolve : _dissolveAnims) {
        // Immediate hides the objects outright and plays no dissolve; otherwise enabling the
        // players starts it.
        if (dissolve && immediate)
            dissolve->SetObjectActive(false);
        else if (dissolve)
            dissolve->SetEnabled(true);
    }
    // The other effects go off at once in both cases.
    for (GameObject* effect : _otherFxs)
        if (effect)
            effect->SetActive(false);
}

} // namespace Tavrel::ArcadeWorld::Interaction
