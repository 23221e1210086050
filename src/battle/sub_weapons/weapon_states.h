#pragma once

#include "battle/sub_weapons/weapon_state_machine.h"
#include "common/time/game_timer.h"

namespace Tavrel::ArcadeWorld::Battle {

// The common shape of a flying weapon's states. It takes its weapon from the start parameter, and runs its hooks only
// while it has one.
class HostedWeaponState : public WeaponSimpleState<E_WeaponState> {
protected:
    virtual void OnStart(Weapon& /*host*/) {}
    virtual void OnUpdate(Weapon& host) = 0;

    Ref<Weapon> _host;

private:
    void _Start(E_WeaponState preStateKey, const std::any& startParam) final;
    void _Update() final;
};

// Hovers at its place in the ring, and points at the nearest enemy in range.
class State_Idle final : public HostedWeaponState {
public:
    E_WeaponState StateKey() const override { return E_WeaponState::Idle; }

private:
    void _Init(const std::any& initParam) override;
    void _Release() override { _updateTargetTimer.ResetTimer(true); }
    void OnUpdate(Weapon& host) override;
    void UpdateTarget();

    GameTimer _updateTargetTimer;
};

// Flies to its target. A weapon that shoots from the ring passes straight through this state.
class State_GoingAttack final : public HostedWeaponState {
public:
    E_WeaponState StateKey() const override { return E_WeaponState::GoingAttack; }

private:
    void OnStart(Weapon& host) override;
    void OnUpdate(Weapon& host) override;
};

// Plays the attack, whose events fire the bullets and end the state.
class State_Attacking final : public HostedWeaponState {
public:
    E_WeaponState StateKey() const override { return E_WeaponState::Attacking; }

private:
    void OnStart(Weapon& host) override;
    void OnUpdate(Weapon& host) override;
    void _TimingEvent(int param, Weapon& hostWeapon) override;
    void _ShowEffectEvent(int param, Weapon& hostWeapon) override;
    void _AttackFinishedEvent() override { ChangeState(E_WeaponState::Returning); }
};

// Flies back to the ring.
class State_Returning final : public HostedWeaponState {
public:
    E_WeaponState StateKey() const override { return E_WeaponState::Returning; }

private:
    void OnStart(Weapon& host) override;
    void OnUpdate(Weapon& host) override;
};

} // namespace Tavrel::ArcadeWorld::Battle
