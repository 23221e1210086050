/*
 * Handles the hero's fighting: when battle begins and ends, whom it faces, what its strikes
 * create, and how a change of main weapon takes effect. Enemies that come into or leave attack
 * range decide about battle, and the events raised by that show or hide the range. Equipping and
 * unequipping both end in ApplyMainWeapon, where null data stands for bare hands throughout, and
 * the range set there bounds the search for a target.
 */
#include "characters/player/player.h"

#include "battle/battle_manager.h"
#include "battle/sub_weapons/sword_spinner.h"
#include "battle/weapon_sounds.h"
#include "characters/character_basic_compos.h"
#include "characters/player/player_weapon_tech_manager.h"
#include "common/damage_numbers/dmg_font_manager.h"
#include "engine/animation/animator.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/weapon_data.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

using Halvora::Statics::WeaponData;

void Player::OnAdd_EnemyInAtkRangeCount(CharacterBase* /*opposite*/) {
    EnterBattleIfOpposed();
}

void Player::OnRemove_EnemyInAtkRangeCount(CharacterBase* /*opposite*/) {
    LeaveBattleIfUnopposed();
}

void Player::ShowAtkRange() {
    if (_basicCompos && _basicCompos->AtkRangeViewer())
        _basicCompos->AtkRangeViewer()->SetVisible(true);
}

void Player::HideAtkRange() {
    if (_basicCompos && _basicCompos->AtkRangeViewer())
        _basicCompos->AtkRangeViewer()->SetVisible(false);
}

void Player::UpdateLookingTarget() {
    // A hero with a chest in its hands keeps the target it had, as the search is skipped
    // altogether.
    if (IsCarryingChest())
        return;
    CharacterBase* target = BattleManager::GetUnit_NearestOpposite(this, AttackRange());
    SetBattleTarget(target);
    // With nobody in range both the battle target and the look target are cleared, so the hero
    // doesn't go on facing an enemy that has left.
    SetLookingTargetTF(target ? &target->GetTransform() : nullptr);
}

void Player::_OnChangeState(E_UnitState /*key*/, Object* /*param*/) {
    if (InBattle())
        UpdateLookingTarget();
    // A change of state makes the hero drop its chest, so code that both changes the state and
    // hands over a chest must change the state first.
    DropChest();
}

void Player::_OnTerminateState() {
    if (InBattle())
        UpdateLookingTarget();
}

// The weapon is looked up at the moment of the strike. Bare hands hit at the strike point and
// return early, since the switch needs weapon data. For blunt weapons param picks the swing: 0
// gives the plain hit box and any other value the _Inv one. Blunt weapons and bows play no attack
// sound from here.
void Player::CreateBasicAttackBullet(int param) {
    const WeaponData* weapon = WeaponManager::GetEquipingMainWeaponData();
    if (!weapon) {
        CreateBullet("Punch_HitBox", StrikePoint());
        return;
    }

    switch (weapon->Category_Enum) {
    case E_WeaponCategory::CrossBow:
        CreateBullet("SilverArrow");
        Battle::PlayAttackSound(weapon->Category_Enum);
        break;
    case E_WeaponCategory::Gun:
        CreateBullet("Bullet");
        Battle::PlayAttackSound(weapon->Category_Enum);
        break;
    case E_WeaponCategory::Blunt:
        CreateBullet(param == 0 ? "Bat_Bash_HitBox" : "Bat_Bash_HitBox_Inv");
        break;
    case E_WeaponCategory::Bow:
        CreateBullet("SilverArrow");
        break;
    case E_WeaponCategory::AssultRifle:
        CreateBullet("Bullet_AR");
        Battle::PlayAttackSound(weapon->Category_Enum);
        break;
    default:
        break; // The other kinds only do harm from a sub slot.
    }
}

void Player::SummonSpinSwords(std::string_view id_Bullet) {
    if (_swordSpinner)
        _swordSpinner->SummonSwords(id_Bullet);
}

// Only presents the hit, whoever dealt it; no HP is taken off here.
void Player::_OnDamaged(int amount, CharacterBase* /*attackerUnit*/, bool isCrit, bool isSubWeaponAttack) {
    ShowHpBar();
    DmgFontManager::Instance().CreateDmgFont(*this, std::to_string(amount), isCrit, isSubWeaponAttack);
    CreateEffect("Hit_BasicEnemy");
    CreateEffect("Hit_BasicBlood");
}

// Ignores the status it is handed and asks the manager, which therefore must have recorded the new
// weapon before it raises the event.
void Player::EquipWeaponTask(const std::shared_ptr<WeaponStatus>& /*equipingMainWeaponStatus*/) {
    ApplyMainWeapon(WeaponManager::GetEquipingMainWeaponData());
}

void Player::UnEquipMainWeaponTask(const std::shared_ptr<WeaponStatus>& /*equipingMainWeaponStatus*/) {
    // Each field is emptied before its model is destroyed, so nothing can reach a dying object
    // through it.
    Destroy(std::exchange(_mainWeapon, nullptr).Get());
    Destroy(std::exchange(_mainWeapon_AltHand, nullptr).Get());
    // Passes null outright, so the idle pose and the range don't depend on whether the manager has
    // already let go of the weapon.
    ApplyMainWeapon(nullptr);
}

void Player::ApplyMainWeapon(const WeaponData* data) {
    UpdateBattleIdleAnim(data);
    UpdateAtkRange(data);
    if (_weaponTechManager)
        _weaponTechManager->UpdateWeaponModelAboutCurEquippingWeapon();
    RecalculateOringStat();
}

void Player::UpdateBattleIdleAnim(const WeaponData* data) {
    if (data)
        PlayAnim_CrossFade_FixedTime(WeaponManager::GetIdleAnimHash_ByWeaponCategory(data->Category_Enum),
                                     ANIM_LAYER_IDLEPOSE, 0);
    // Despite its name, this animator flag tells whether a weapon is held, not whether InBattle()
    // is true. Without a weapon no idle pose is started above, and clearing the flag is all that
    // happens.
    if (Engine::Animator* animator = Animator())
        animator->SetBool("InBattle", data != nullptr);
}

void Player::UpdateAtkRange(const WeaponData* data) {
    // Bare hands reach MELEE_RANGE, 1.5 units; a weapon brings its own range.
    if (_basicCompos)
        _basicCompos->SetAtkRange(data ? data->AtkRange : MELEE_RANGE);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
