/*
 * Declares the component that holds a unit's shadow, with the anchor carrying its position and
 * size and a separate object its visibility. LateUpdate does nothing until Init has run. The
 * setters can be called before that, but Init shows the shadow again.
 */
#pragma once

#include "engine/scene/layers.h"
#include "foundation/behaviour_base.h"
#include "statics/enums/unit_enums.h"

#include <optional>

namespace Tavrel::ArcadeWorld::ForCharacter {

// Keeps a blob shadow on the ground under a unit, and the partner ring under an ally.
class CharacterShadowManager : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(CharacterShadowManager, Halvora::Util::BehaviourBase)

public:
    // Lifts the shadow just clear of the ground, since two surfaces at one height would flicker.
    static constexpr float HEIGHT_SHADOW = 0.01F;

    void Init(Transform* tf_hostCharacter);
    void ShowPartnerRing(E_UnitSize unitSize);
    void ForceUpdateShadowPos(Vec3 worldPos);

    bool Visible_Shadow() const;
    void SetVisible_Shadow(bool visible);
    // -1 without an anchor.
    float Size_Shadow() const;
    void SetSize_Shadow(float size);

    void Start() override;
    void LateUpdate() override;

private:
    bool RequireAnchor() const;

    Ref<Transform> _tf_hostCharacter;
    // When linked, it replaces the host given to Init.
    Ref<Transform> _tf_ManualHost;
    Ref<Transform> _tf_anchor;
    Ref<Transform> _tf_partnerRing_S;
    Ref<Transform> _tf_partnerRing_M;
    Ref<Transform> _tf_partnerRing_L;
    Ref<GameObject> _shadow;
    LayerMask _ground;
    std::optional<Vec3> _lastHostPosition;
    bool _isInit = false;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::CharacterShadowManager;
} // namespace Tavrel
