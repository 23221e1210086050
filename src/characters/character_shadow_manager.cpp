/*
 * Moves a shadow anchor along the ground beneath a host unit and switches the shadow and the
 * partner rings on and off. Init fixes the host and the ground mask; after that LateUpdate casts a
 * ray whenever the host has moved and sets the anchor on the point it hits. A host linked by hand
 * takes precedence over the one passed in, whichever of Start and Init runs first.
 */
#include "characters/character_shadow_manager.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

namespace {

void Show(Transform* part, bool visible) {
    if (part)
        part->GetGameObject().SetActive(visible);
}

} // namespace

DEFINE_COMPONENT(CharacterShadowManager, _tf_ManualHost, _tf_anchor, _tf_partnerRing_S, _tf_partnerRing_M,
                 _tf_partnerRing_L, _shadow)

void CharacterShadowManager::Start() {
    if (!_shadow)
        Log::Error("BattleShadowManager : 그림자 오브젝트 연결이 안되있습니다!!");
    RequireAnchor();
    if (_tf_ManualHost)
        _tf_hostCharacter = _tf_ManualHost;
}

void CharacterShadowManager::Init(Transform* tf_hostCharacter) {
    // Only the first call counts; a later one cannot change the host.
    if (std::exchange(_isInit, true))
        return;
    _tf_hostCharacter = _tf_ManualHost ? _tf_ManualHost.Get() : tf_hostCharacter;
    _ground = LayerMask::Of({"Ground"});
    if (_tf_anchor)
        _tf_anchor->SetLocalPosition({0, HEIGHT_SHADOW, 0});
    SetVisible_Shadow(true);
}

void CharacterShadowManager::LateUpdate() {
    constexpr float RAY_RISE = 5;
    constexpr float RAY_LENGTH = 10;
    if (!_isInit || !_tf_hostCharacter || !_tf_anchor)
        return;

    // The anchor travels with the unit, into the air too, so its own position cannot tell whether the unit has moved.
    Vec3 position = _tf_hostCharacter->Position();
    // Empty at first, the optional equals no position, so the first pass places the anchor.
    // Afterwards a host at rest costs no ray, and a forced position holds until it moves.
    if (std::exchange(_lastHostPosition, position) == position)
        return;

    // A host at height 2 casts from 7 down to -3. With ground at 0 the anchor lands at 0.01; on a
    // miss it takes the host's own height.
    if (const auto hit = Physics::Raycast(position + VEC_UP * RAY_RISE, -VEC_UP, RAY_LENGTH, _ground))
        position.y = hit->point.y + HEIGHT_SHADOW;
    _tf_anchor->SetPosition(position);
}

void CharacterShadowManager::ForceUpdateShadowPos(Vec3 worldPos) {
    // Takes the ground to be at height 0: worldPos.y is ignored and no ray is cast.
    if (_tf_anchor)
        _tf_anchor->SetPosition({worldPos.x, HEIGHT_SHADOW, worldPos.z});
}

void CharacterShadowManager::ShowPartnerRing(E_UnitSize unitSize) {
    // A size outside the range leaves the rings as they are.
    if (unitSize < E_UnitSize::Small || unitSize > E_UnitSize::Large) {
        Log::Warning("[{0} - {1}] 지원하지 않는 UnitSize입니다! {2}", "CharacterShadowManager", "ShowPartnerRing",
                     EnumName(unitSize));
        return;
    }
    Show(_tf_partnerRing_S, unitSize == E_UnitSize::Small);
    Show(_tf_partnerRing_M, unitSize == E_UnitSize::Medium);
    Show(_tf_partnerRing_L, unitSize == E_UnitSize::Large);
}

bool CharacterShadowManager::Visible_Shadow() const {
    return _shadow && _shadow->IsActiveSelf();
}

void CharacterShadowManager::SetVisible_Shadow(bool visible) {
    if (_shadow)
        _shadow->SetActive(visible);
}

float CharacterShadowManager::Size_Shadow() const {
    return RequireAnchor() ? _tf_anchor->LocalScale().x : -1;
}

void CharacterShadowManager::SetSize_Shadow(float size) {
    if (RequireAnchor())
        _tf_anchor->SetLocalScale({size, 1, size});
}

bool CharacterShadowManager::RequireAnchor() const {
    if (!_tf_anchor)
        Log::Error("BattleShadowManager : (_tf_anchor) 그림자 오브젝트 연결이 안되있습니다!!");
    return _tf_anchor != nullptr;
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
