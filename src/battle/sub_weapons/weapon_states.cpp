/*
 * Drives a flying weapon through its attack round. Each state receives the weapon as its start
 * parameter and keeps it in _host, and the update hooks run only while that is set. Idle looks for
 * a target on a timer but does not start the attack itself. GoingAttack and Returning end on
 * arrival, while Attacking waits for the animation's finished event.
 */
#include "battle/sub_weapons/weapon_states.h"

#include "battle/battle_manager.h"
#include "battle/sub_weapons/weapon.h"
#include "characters/player/player.h"
#include "common/time/time_manager.h"
#include "statics/records/weapon_data.h"

namespace Tavrel::ArcadeWorld::Battle {

namespace {

constexpr float TARGET_SEARCH_INTERVAL = 0.1F;
constexpr float HOVER_SPEED_MULT = 0.3F;

// A weapon that does not fly out is always where it needs to be.
bool FlyTo(Weapon& weapon, Vec3 destination) {
    // Starting from true lets a weapon that stays in the ring leave GoingAttack and Returning on
    // its first update there.
    bool arrived = true;
    if (weapon.FliesOut())
        weapon.MoveWithMoveSpeed(destination, arrived);
    return arrived;
}

} // namespace

void HostedWeaponState::_Start(E_WeaponState /*preStateKey*/, const std::any& startParam) {
    // The pointer form of any_cast yields null instead of throwing, and matches only an exact
    // Weapon*. A parameter of another type gets the first error below; an empty one, or a Weapon*
    // that is itself null, gets the second.
    const auto* weapon = std::any_cast<Weapon*>(&startParam);
    _host = weapon ? *weapon : nullptr;
    if (_host)
        OnStart(*_host);
    else if (startParam.has_value() && !weapon)
        Log::Error("StateChange 시 넘어온 Weapon type이 아닙니다!!!");
    else
        Log::Error("StateChange 시 대상 Weapon Param 이 넘어오지 않았습니다!!");
}

void HostedWeaponState::_Update() {
    if (_host)
        OnUpdate(*_host);
}

void State_Idle::_Init(const std::any& /*initParam*/) {
    _updateTargetTimer.SetRepeat(true);
    _updateTargetTimer.StartTimer(TARGET_SEARCH_INTERVAL, this, &State_Idle::UpdateTarget);
}

void State_Idle::OnUpdate(Weapon& host) {
    // The search timer is fed only here, so the target is not searched for again during the other
    // states.
    _updateTargetTimer.ElapsedTime(TimeManager::deltaTime());
    bool arrived = false;
    host.MoveWithMoveSpeed(host.AnchorPos(), arrived, HOVER_SPEED_MULT);
    host.RotateTo_Sliding(host.TargetEnemy() ? host.AttackQuaternion() : host.AnchorQuaternion());
}

void State_Idle::UpdateTarget() {
    // The range is measured from the hero, not from the weapon, so the whole ring agrees on what
    // is near enough. Without a hero the target is cleared.
    const Player* hero = _host->HostPlayer();
    CharacterBase* target =
        hero ? BattleManager::GetNearestEnemy(hero->Position(), nullptr, _host->Data()->AtkRange) : nullptr;
    if (target)
        _host->AimAt(_host->GetTransform().Position(), *target);
    else
        _host->SetTargetEnemy(nullptr);
}

void State_GoingAttack::OnStart(Weapon& host) {
    host.RotateTo_Sliding(host.AttackQuaternion(), true);
    host.PlayAnim("Ready");
}

void State_GoingAttack::OnUpdate(Weapon& host) {
    host.TrackTarget();
    if (FlyTo(host, host.AttackPos()))
        ChangeState(E_WeaponState::Attacking);
}

void State_Attacking::OnStart(Weapon& host) {
    host.PlayAnim("Attack");
}

void State_Attacking::OnUpdate(Weapon& host) {
    if (host.TrackTarget())
        host.RotateTo_Sliding(host.AttackQuaternion());
    bool arrived = false;
    // A weapon that flew out stays where it struck from; one that shoots from the ring has to keep
    // up with its moving anchor. The arrival result is not needed.
    if (!host.FliesOut())
        host.MoveWithMoveSpeed(host.AnchorPos(), arrived);
}

void State_Attacking::_TimingEvent(int /*param*/, Weapon& hostWeapon) {
    hostWeapon.FireWeaponAttackBullet();
}

void State_Attacking::_ShowEffectEvent(int /*param*/, Weapon& hostWeapon) {
    const Transform& transform = hostWeapon.GetTransform();
    if (GameObject* effect = hostWeapon.FX_PreAttack())
        BattleManager::CreateEffect_FromResources(effect, transform.Position(), transform.Forward());
}

void State_Returning::OnStart(Weapon& host) {
    host.PlayAnim("Idle");
    host.RotateTo_Sliding(host.AnchorQuaternion(), true);
}

void State_Returning::OnUpdate(Weapon& host) {
    if (FlyTo(host, host.AnchorPos()))
        ChangeState(E_WeaponState::Idle);
}

} // namespace Tavrel::ArcadeWorld::Battle
