/*
 * Applies the visual effects of a unit's model: hit flash, tints, body material, weapon visibility
 * and ragdoll. Init records the renderers' colours, and the resets later write those recorded
 * values back. A hit sets the emission colour and starts a timer that Update advances; its alarm
 * puts the colour back. The ragdoll hands the body from the animator to physics, and ResetRagdoll
 * hands it back.
 */
#include "characters/character_skin.h"

#include "characters/unit_anim_event_catcher.h"
#include "common/so_config_data.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/define_component.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(CharacterSkin, _anim, _animEventCatcher, _bodyRenderer, _allRenderers, _additionalRenderers,
                 _outlineColor, _tf_HipTransform, _tf_Center, _tf_OverHead, _tf_GunFire, _tf_WeaponAnchor,
                 _tf_WeaponAnchor_AltHand, _tf_Carry, _ragdollRigidbodys)

void CharacterSkin::Init(CharacterBase& hostUnit) {
    if (_animEventCatcher)
        _animEventCatcher->SetHostUnit(&hostUnit);
    else
        Log::Error("[CharacterSkin] AnimEventCatcher 가 Null 입니다! : gameObject={}", GetGameObject().Name());

    _hitFxDurationTimer.AddAlarmListener(this, &CharacterSkin::EndHitMaterialFx);
    // Has to run before the first tint, or the tint would be taken for the resting colour.
    CollectAllOriginColorProperties();
}

void CharacterSkin::Update() {
    _hitFxDurationTimer.ElapsedTime(TimeManager::deltaTime());
}

void CharacterSkin::Validate() const {
    if (!_anim || !_animEventCatcher || !_tf_HipTransform)
        ReportProblem("needs an animator, an event catcher and a hip");
}

bool CharacterSkin::WeaponVisible() const {
    // Asks for the object's own flag, so a weapon under a hidden parent still counts as visible.
    return _tf_WeaponAnchor && _tf_WeaponAnchor->GetGameObject().IsActiveSelf();
}

void CharacterSkin::SetWeaponVisible(bool visible) {
    if (_tf_WeaponAnchor)
        _tf_WeaponAnchor->GetGameObject().SetActive(visible);
}

template <class Visit>
void CharacterSkin::ForEachRenderer(Visit visit) const {
    for (const auto* renderers : {&_allRenderers, &_additionalRenderers})
        for (MeshRenderer* renderer : *renderers)
            if (renderer)
                visit(*renderer);
}

void CharacterSkin::CollectAllOriginColorProperties() {
    const auto collect = [this](const std::vector<Ref<MeshRenderer>>& renderers, std::string_view listName) {
        for (MeshRenderer* renderer : renderers) {
            // Reported at this point; the later passes over the lists skip null entries without a
            // word.
            if (!renderer) {
                Log::Error("CharacterSkin에 {} 에 null 이 있습니다!! : {}", listName, GetGameObject().Name());
                continue;
            }
            _emission_OriginColor_Dict[renderer] = renderer->emission;
            _base_OriginColor_Dict[renderer] = renderer->color;
        }
    };
    collect(_allRenderers, "_allRenderers");
    collect(_additionalRenderers, "_additionalRenderers");
    // Copied by value, so that a later SetBodyMaterial leaves the original intact.
    if (_bodyRenderer)
        _originMaterials_Body = _bodyRenderer->GetMaterial();
}

void CharacterSkin::ResetAll() {
    ResetAllMaterials();
    ResetOutlineColor();
}

void CharacterSkin::ResetAllMaterials() {
    ReSetEmissionColorDefault();
    ReSetBaseColorDefault();
}

void CharacterSkin::SetEmissionColorToAllRenderers(Color color) {
    ForEachRenderer([color](MeshRenderer& renderer) { renderer.emission = color; });
}

void CharacterSkin::ReSetEmissionColorDefault() {
    ForEachRenderer([this](MeshRenderer& renderer) {
        // A renderer that was never collected falls back to black, which emits nothing.
        renderer.emission = _emission_OriginColor_Dict.ValueOr(&renderer, COLOR_BLACK);
    });
}

void CharacterSkin::SetBaseColorToAllRenderers(Color color) {
    ForEachRenderer([color](MeshRenderer& renderer) { renderer.color = color; });
}

void CharacterSkin::ReSetBaseColorDefault() {
    // White is the fallback here, as it leaves the texture untinted.
    ForEachRenderer(
        [this](MeshRenderer& renderer) { renderer.color = _base_OriginColor_Dict.ValueOr(&renderer, COLOR_WHITE); });
}

void CharacterSkin::ResetOutlineColor() {
    if (_bodyRenderer)
        _bodyRenderer->outlineColor = _outlineColor;
}

void CharacterSkin::StartHitMaterialFx() {
    const SO_ConfigData& config = WorldManager::SO_Config();
    SetEmissionColorToAllRenderers(config.Enemy_Hit_Material_Color);
    _hitFxDurationTimer.StartTimer(config.Enemy_Hit_FX_DurationTime);
}

void CharacterSkin::EndHitMaterialFx() {
    ReSetEmissionColorDefault();
    ResetOutlineColor();
}

void CharacterSkin::SetBodyMaterial(const Material& mat) {
    if (_bodyRenderer)
        _bodyRenderer->GetMaterial() = mat;
    else
        Log::Error("[CharacterSkin.SetBodyColor] Body 렌더러를 찾을 수 없습니다.");
}

void CharacterSkin::SetEnableRagdoll(bool enable) {
    // Acts only on a change. The flag starts false, so disabling a ragdoll that was never enabled
    // leaves the bodies as the scene set them.
    if (std::exchange(_enableRagdoll, enable) == enable)
        return;
    for (Rigidbody* body : _ragdollRigidbodys) {
        if (!body)
            continue;
        // Cleared so that the next ragdoll does not start with the speed of the last.
        if (!enable)
            body->velocity = body->angularVelocity = VEC_ZERO;
        body->isKinematic = !enable;
        body->useGravity = enable;
    }
}

void CharacterSkin::Ragdollify(Vec3 force) {
    // The animator stops first, as it would otherwise go on posing the bones that physics now
    // moves.
    if (_anim)
        _anim->SetEnabled(false);
    // Comes before the impulses, since a kinematic body does not respond to forces.
    SetEnableRagdoll(true);
    // Each body receives the full force rather than a share of it.
    for (Rigidbody* body : _ragdollRigidbodys)
        if (body)
            body->AddImpulse(force);
}

void CharacterSkin::ResetRagdoll() {
    if (_anim)
        _anim->SetEnabled(true);
    SetEnableRagdoll(false);
}

void CharacterSkin::AddForceToRagdoll(Vec3 force) {
    // Pushes the hip alone, and only while the ragdoll is on.
    if (!_enableRagdoll || !_tf_HipTransform)
        return;
    if (auto* hip = _tf_HipTransform->GetGameObject().GetComponent<Rigidbody>())
        hip->AddImpulse(force);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
