/*
 * Holds the hit points and everything that changes them: blows, healing and burning. Damage of
 * each kind, burn ticks included, passes through Damaged, which ends in Die when nothing is left,
 * while SetHp keeps the stored value in range.
 */
#include "characters/character_base.h"

#include "battle/battle_manager.h"
#include "battle/effects/effect.h"
#include "common/extensions/transforms.h"
#include "common/saturating.h"
#include "engine/scene/templates.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void CharacterBase::SetHp(int hp) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With a maximum of 100, 130 becomes 100 and -5 becomes 0.
    _hp = std::clamp(hp, 0, std::max(MaxHp(), 0));
}

float CharacterBase::HpRate() const {
    return MaxHp() > 0 ? static_cast<float>(_hp) / static_cast<float>(MaxHp()) : 0;
}

void CharacterBase::RefillFullHp() {
    SetHp(MaxHp());
    OnChangedHp.Raise(_hp, MaxHp());
}

void CharacterBase::Damaged(int amount, CharacterBase* attackerUnit, bool isCrit, bool isSubWeaponAttack) {
    if (!_isAlive)
        return;

    const int dealt = Invincible ? 0 : DamageCalcFunc(amount, isCrit);
    // Subtracted in 64 bits so that an extreme amount cannot overflow. A hit of 50 on 30 hit
    // points gives -20, stored as 0, while the events still report 50 dealt.
    SetHp(Saturate(std::int64_t{_hp} - dealt));
    OnDamagedEvent.Raise(dealt);
    OnChangedHp.Raise(_hp, MaxHp());
    _OnDamaged(dealt, attackerUnit, isCrit, isSubWeaponAttack);
    if (_hp <= 0)
        Die();
}

int CharacterBase::DamageCalcFunc(int amount, bool isCrit) const {
    if (!isCrit)
        return amount;
    // A critical hit doubles the amount, 7 to 14, and turns 0 into 1 so that it still hurts.
    return amount == 0 ? 1 : SaturatingAdd(amount, amount);
}

void CharacterBase::Heal(int amount) {
    if (!_isAlive)
        return;

    // Only what is missing is added: healing 25 at 90 of 100 adds 10, and OnHealed hears 10.
    const int added = std::min(amount, MaxHp() - _hp);
    SetHp(_hp + added);
    OnChangedHp.Raise(_hp, MaxHp());
    OnHealed(added);
}

void CharacterBase::SetIsBurning(bool burning) {
    _isBurning = burning;
    if (_FX_Burn)
        _FX_Burn->SetActive(burning);

    // Read from the timer because the flag has just been overwritten. Setting the same value again
    // thus neither restarts the ticks nor repeats the hooks.
    const bool wasBurning = !_burnDamageTimer.TimeOver();
    if (burning && !wasBurning) {
        _burnDamageTimer.StartTimer(TICK_BURINING_DAMAGE);
        ShowIgnition();
        OnStartBurning();
    } else if (!burning && wasBurning) {
        _burnDamageTimer.Stop();
        OnEndBurning();
    }
}

void CharacterBase::BuningDamage_Tick() {
    // There is no attacker, so overrides of _OnDamaged must accept null.
    Damaged(1, nullptr, false, false);
}

void CharacterBase::CreateBurnFlames() {
    Transform* center = TF_Center();
    // Flames left from an earlier Init are kept, not created twice. The centre comes from the
    // skin, which InitParts sets up first.
    const GameObject* flames = center && !_FX_Burn ? Templates::Load("ArcadeWorld/Effect/FX_Burn") : nullptr;
    if (!flames)
        return;
    _FX_Burn = &Instantiate(*flames, center);
    Common::Exrensions::ResetTRS(_FX_Burn->GetTransform());
    _FX_Burn->SetActive(false);
}

void CharacterBase::ShowIgnition() {
    constexpr float TOWARD_TARGET = 0.3F;
    const Effect* ignition = BattleManager::CreateEffect("FX_Burn_Ignite", this, Position(), _lookVector);
    if (!ignition || !_lookingTarget)
        return;
    Transform& place = ignition->GetTransform();
    place.SetPosition(place.Position() + Normalized(_lookingTarget->Position() - Position()) * TOWARD_TARGET);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
