/*
 * Holds the steps that pooled battle objects share: choosing a start point, scale and direction,
 * running the life timer and going back to the pool. The host must be set before Place or
 * ChooseLook, since both read it for whatever the caller did not give. Place resets the rotation,
 * so Face has to come after it.
 */
#include "battle/battle_object.h"

#include "characters/character_base.h"
#include "characters/character_skin.h"

namespace Tavrel::ArcadeWorld::Battle {

namespace {

Transform* AnchorOn(const CharacterSkin& skin, E_AnchorPoint anchorPoint) {
    switch (anchorPoint) {
    case E_AnchorPoint::OVERHEAD:
        return skin.TF_OverHead();
    case E_AnchorPoint::GUNFIRE:
        return skin.TF_GunFire();
    case E_AnchorPoint::HIP:
        return skin.TF_HipTransform();
    case E_AnchorPoint::CENTER:
        return skin.TF_Center();
    default:
        return nullptr;
    }
}

} // namespace

BattleObject::BattleObject() {
    // Registered once per object and kept through every reuse. Die is virtual, so the alarm
    // reaches the derived class's version.
    _lifeTimeTimer.AddAlarmListener(this, &BattleObject::Die);
}

void BattleObject::RestartLifeTime(float time) {
    if (time < 0)
        _lifeTimeTimer.ReStartTimer();
    else
        _lifeTimeTimer.StartTimer(time);
}

void BattleObject::Place(const PlacementRules& rules, Transform* layer, Vec3 startPosOverride, float scaleOverride) {
    // A given position rules out the anchor, and with it the attachment below, even if the row
    // asks for one.
    Transform* anchor = IsGiven(startPosOverride) ? nullptr : FindAnchor(rules.anchorPoint);
    _startPos = anchor ? anchor->Position() : startPosOverride;
    const float scale = ChooseScale(rules, scaleOverride);

    Transform& transform = GetTransform();
    transform.SetParent(layer, false);
    transform.SetPosition(_startPos);
    transform.SetRotation(QUAT_IDENTITY);
    // Only x keeps the sign, so a negative scale mirrors the object sideways: -2 becomes (-2, 2,
    // 2).
    transform.SetLocalScale({scale, std::abs(scale), std::abs(scale)});
    if (anchor && rules.isAttach)
        transform.SetParent(anchor);
}

// A unit that lacks the anchor lends its feet.
Transform* BattleObject::FindAnchor(E_AnchorPoint anchorPoint) const {
    if (!_hostUnit)
        return nullptr;
    Transform* anchor = _hostUnit->Skin() ? AnchorOn(*_hostUnit->Skin(), anchorPoint) : nullptr;
    return anchor ? anchor : &_hostUnit->GetTransform();
}

float BattleObject::ChooseScale(const PlacementRules& rules, float scaleOverride) const {
    // An override of exactly 1 cannot be told from none, so it inherits too. A host x of -1.5 with
    // a multiplier of 2 gives -3, while a multiplier of 0 counts as unset and leaves -1.5.
    const bool inherits = scaleOverride == 1 && rules.isInheriScale && _hostUnit;
    const float scale = inherits ? _hostUnit->GetTransform().LocalScale().x : scaleOverride;
    return rules.scaleMult == 0 ? scale : scale * rules.scaleMult;
}

Vec3 BattleObject::ChooseLook(const PlacementRules& rules, Vec3 lookVectorOverride) const {
    if (IsGiven(lookVectorOverride))
        return lookVectorOverride;
    return rules.isInheriRotation && _hostUnit ? _hostUnit->LookVector() : VEC_ZERO;
}

void BattleObject::Face(Vec3 direction) {
    _lookVector = Normalized(direction);
    // Without a usable direction the rotation stays as it was, though the stored look vector has
    // already been replaced.
    if (IsGiven(_lookVector))
        GetTransform().SetForward(_lookVector);
}

void BattleObject::StopLiving() {
    _isAlive = false;
    // Otherwise the alarm could still ring Die after the object has ended.
    _lifeTimeTimer.Stop();
}

void BattleObject::ReturnToPool() {
    // An object that belongs to no pool is only switched off, not destroyed.
    if (OwnPool())
        OwnPool()->Return(this);
    else
        SetObjectActive(false);
}

} // namespace Tavrel::ArcadeWorld::Battle
