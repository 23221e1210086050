/*
 * Gives other code one place to reach a unit's animator, anchor points, materials and ragdoll
 * bodies. Anchors come from links that may be absent, and several getters then fall back to
 * another transform. The colour setters and resets work on the same renderers and share the
 * recorded originals, so CollectAllOriginColorProperties decides what a reset restores. Ragdoll
 * changes go through one flag, which must match the state of the bodies.
 */
#pragma once

#include "characters/unit_fwd.h"
#include "common/time/game_timer.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/behaviour_base.h"
#include "foundation/ordered_map.h"

#include <vector>

namespace Engine {
class Animator;
class Rigidbody;
} // namespace Engine

namespace Tavrel::ArcadeWorld::ForCharacter {

class UnitAnimEventCatcher;

// A unit's model: its animator, the anchor points that others aim at or hang from, and the colour effects on it.
class CharacterSkin : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(CharacterSkin, Halvora::Util::BehaviourBase)

public:
    static constexpr std::string_view MAT_KEY_EMISSION = "_EmissionColor";
    static constexpr std::string_view MAT_KEY_BASE = "_BaseColor";

    void Init(CharacterBase& hostUnit);
    void Update() override;
    void Validate() const override;

    Animator* Anim() const { return _anim; }
    UnitAnimEventCatcher* AnimEventCatcher() const { return _animEventCatcher; }
    MeshRenderer* BodyRenderer() const { return _bodyRenderer; }

    Transform* TF_HipTransform() const { return _tf_HipTransform; }
    // Falls back to the hip, so the result is null only when the hip is unlinked too.
    Transform* TF_Center() const { return OrHip(_tf_Center); }
    Transform* TF_OverHead() const { return OrHip(_tf_OverHead); }
    Transform* TF_Carry() const { return OrHip(_tf_Carry); }
    // Never null: without a link of its own, the model's transform serves.
    Transform* TF_GunFire() const { return _tf_GunFire ? _tf_GunFire.Get() : &GetTransform(); }
    // Has no fallback, so callers must allow for null.
    Transform* TF_WeaponAnchor() const { return _tf_WeaponAnchor; }
    Transform* TF_WeaponAnchor_AltHand() const { return _tf_WeaponAnchor_AltHand; }
    bool WeaponVisible() const;
    void SetWeaponVisible(bool visible);

    // The present colours become the ones that the resets go back to.
    void CollectAllOriginColorProperties();
    // Covers colours and outline but not the body material, which has its own reset.
    void ResetAll();
    void ResetAllMaterials();
    void SetEmissionColorToAllRenderers(Color color);
    void ReSetEmissionColorDefault();
    void SetBaseColorToAllRenderers(Color color);
    void ReSetBaseColorDefault();
    // The outline always keeps its resting colour.
    void SetOutlineColor(Color /*color*/) {}
    void ResetOutlineColor();

    // The flash of a hit. Another hit starts it afresh.
    void StartHitMaterialFx();
    // Called by the timer's alarm. Calling it early does not stop the timer.
    void EndHitMaterialFx();

    const Material& OriginMaterials_Body() const { return _originMaterials_Body; }
    void SetBodyMaterial(const Material& mat);
    void ResetBodyMaterials() { SetBodyMaterial(_originMaterials_Body); }

    const std::vector<Ref<Rigidbody>>& RagdollRigidbodys() const { return _ragdollRigidbodys; }
    bool EnableRagdoll() const { return _enableRagdoll; }
    void SetEnableRagdoll(bool enable);
    void Ragdollify(Vec3 force);
    void ResetRagdoll();
    void AddForceToRagdoll(Vec3 force);

private:
    Transform* OrHip(Transform* anchor) const { return anchor ? anchor : _tf_HipTransform.Get(); }
    // Its body is in the source file, so only code there can use it.
    template <class Visit>
    void ForEachRenderer(Visit visit) const;

    Ref<Animator> _anim;
    Ref<UnitAnimEventCatcher> _animEventCatcher;
    Ref<MeshRenderer> _bodyRenderer;
    std::vector<Ref<MeshRenderer>> _allRenderers;
    std::vector<Ref<MeshRenderer>> _additionalRenderers;
    Color _outlineColor = COLOR_BLACK;
    Ref<Transform> _tf_HipTransform;
    Ref<Transform> _tf_Center;
    Ref<Transform> _tf_OverHead;
    Ref<Transform> _tf_GunFire;
    Ref<Transform> _tf_WeaponAnchor;
    Ref<Transform> _tf_WeaponAnchor_AltHand;
    Ref<Transform> _tf_Carry;
    std::vector<Ref<Rigidbody>> _ragdollRigidbodys;

    // Filled by CollectAllOriginColorProperties, which overwrites an entry on each run and removes
    // none.
    Halvora::Util::OrderedMap<Ref<MeshRenderer>, Color> _emission_OriginColor_Dict;
    Halvora::Util::OrderedMap<Ref<MeshRenderer>, Color> _base_OriginColor_Dict;
    Material _originMaterials_Body;
    Common::GameTimer _hitFxDurationTimer;
    // Starts false, so the linked bodies are expected to begin kinematic and without gravity.
    bool _enableRagdoll = false;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
