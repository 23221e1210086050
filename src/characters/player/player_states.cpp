/*
 * Carries out the hero's states. OnStart picks a clip and sets the restrictions that go with it,
 * OnTimingEvent releases the bullet at the moment that the clip marks, and OnFinish lifts what
 * OnStart imposed. The two ends have to stay in step: a restriction added to one and not to the
 * other would outlast its state.
 */
#include "characters/player/player_states.h"

#include "battle/bullets/bullet.h"
#include "characters/character_skin.h"
#include "characters/states/state_poses.h"
#include "progression/weapons/weapon_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

namespace {

void PlayAction(CharacterBase& host, int animHash) {
    host.PlayAnim(animHash, CharacterBase::ANIM_LAYER_STATE);
}

// Hides the anchors and not the weapons, so whatever hangs on them goes too. The skin and either
// anchor may be absent.
void ShowWeapons(const CharacterBase& host, bool visible) {
    if (!host.Skin())
        return;
    for (Transform* anchor : {host.Skin()->TF_WeaponAnchor(), host.Skin()->TF_WeaponAnchor_AltHand()})
        if (anchor)
            anchor->GetGameObject().SetActive(visible);
}

// The two flags run opposite ways: ignoring sets the ban on attacking and clears the turning of
// the head.
void IgnoreOpponents(CharacterBase& host, bool ignore) {
    host.SetNotAttack(ignore);
    host.SetIsRotateHeadToTarget(!ignore);
}

} // namespace

void State_Attack_Player::OnStart(Player& host) {
    // Looked up anew for each attack, since the clip depends on both the weapon in hand and
    // whether this blow is critical.
    const int attack = WeaponManager::GetAttackAnimHash_ByEquipingWeapon(host.IsNextAttackIsCritical());
    host.PlayAnim_CrossFade_FixedTime(attack, CharacterBase::ANIM_LAYER_STATE, 0);
}

void State_Attack_Player::OnTimingEvent(Player& host, int param) {
    host.CreateBasicAttackBullet(param);
    host.CreatePreAttackFX();
}

void State_StandUp_Player::OnStart(CharacterBase& host) {
    PlayAction(host, CharacterBase::ANIM_HASH_STANDUP);
    host.SetIsBlockJoyStick(true);
}

void State_Carry_Player::OnStart(Player& host) {
    WeaponManager::PutAwayMainWeapon();
    host.SetNotAttack(true);
    // He leaves the battle here, but OnFinish does not simply put him back: EnterBattleIfOpposed
    // decides that when the chest is gone.
    host.SetInBattle(false);
    PlayAction(host, CharacterBase::ANIM_HASH_CARRY);
}

void State_Carry_Player::OnFinish(Player& host, E_UnitState /*nextStateKey*/) {
    WeaponManager::TakeBackMainWeapon();
    host.SetNotAttack(false);
    host.EnterBattleIfOpposed();
}

void State_HandCrafting::OnStart(CharacterBase& host) {
    PlayAction(host, CharacterBase::ANIM_HASH_HANDCRAFTING);
}

void State_Negotiating::OnStart(CharacterBase& host) {
    PlayAction(host, CharacterBase::ANIM_HASH_NEGOTIATING);
}

template <E_UnitState KEY>
void HarvestState<KEY>::OnStart(CharacterBase& host) {
    ShowWeapons(host, false);
    PlayAction(host, _animHash);
}

template <E_UnitState KEY>
void HarvestState<KEY>::OnUpdate(CharacterBase& host) {
    host.FaceLookingTarget();
}

template <E_UnitState KEY>
void HarvestState<KEY>::OnTimingEvent(CharacterBase& host, int /*param*/) {
    // The strike point is asked for at the blow and not at the start, because OnUpdate keeps
    // turning him toward his target meanwhile.
    host.CreateBullet(_bulletKey, host.StrikePoint());
}

template <E_UnitState KEY>
void HarvestState<KEY>::OnFinish(CharacterBase& host, E_UnitState /*nextStateKey*/) {
    ShowWeapons(host, true);
}

// The members are defined in this file and not in the header, so each key needs its instantiation
// here. A further tool without one would fail to link.
template class HarvestState<E_UnitState::AxeChopping>;
template class HarvestState<E_UnitState::PickPicking>;

// Aiming and throwing each set and lift the ban themselves, since aiming can end without a throw:
// FinishSkillAiming goes on to the throw, CancelSkillAiming just ends the state.
void State_ThrowCatchBall_Ready_Player::OnStart(Player& host) {
    IgnoreOpponents(host, true);
    PlayAction(host, CharacterBase::ANIM_HASH_CATCHBALLTHROW_READY);
}

void State_ThrowCatchBall_Ready_Player::OnFinish(Player& host, E_UnitState /*nextStateKey*/) {
    IgnoreOpponents(host, false);
}

void State_ThrowCatchBall_Player::OnStart(Player& host) {
    IgnoreOpponents(host, true);
    PlayAction(host, CharacterBase::ANIM_HASH_CATCHBALLTHROW);
}

void State_ThrowCatchBall_Player::OnTimingEvent(Player& host, int /*param*/) {
    // Creation may yield no bullet; the throw then plays out without a ball.
    if (Bullet* ball = host.CreateBullet("MonsterBall"))
        ball->IsCatchBall = true;
}

void State_ThrowCatchBall_Player::OnFinish(Player& host, E_UnitState /*nextStateKey*/) {
    IgnoreOpponents(host, false);
}

void State_Die_Player::OnStart(CharacterBase& host) {
    PlayFall(host);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
