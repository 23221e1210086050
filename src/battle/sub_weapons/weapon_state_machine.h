#pragma once

#include "foundation/simple_fsm/simple_state_machine.h"

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::Battle {

class Weapon;

enum class E_WeaponState : int { None = 0, Idle = 1, GoingAttack = 2, Attacking = 3, Returning = 4 };
BOOST_DESCRIBE_ENUM(E_WeaponState, None, Idle, GoingAttack, Attacking, Returning)

// A state that also hears the events of a weapon's animations.
template <class T>
class WeaponSimpleState : public Halvora::Util::SimpleFSM::SimpleState<T> {
public:
    void TimingEvent(int param, Weapon& hostWeapon) { _TimingEvent(param, hostWeapon); }
    void ShowEffectEvent(int param, Weapon& hostWeapon) { _ShowEffectEvent(param, hostWeapon); }
    void AttackFinishedEvent() { _AttackFinishedEvent(); }

protected:
    virtual void _TimingEvent(int /*param*/, Weapon& /*hostWeapon*/) {}
    virtual void _ShowEffectEvent(int /*param*/, Weapon& /*hostWeapon*/) {}
    virtual void _AttackFinishedEvent() {}
};

// The round of a flying weapon: Idle, GoingAttack, Attacking, Returning.
class WeaponStateMachine final : public Halvora::Util::SimpleFSM::SimpleStateMachine<E_WeaponState> {
public:
    using SimpleStateMachine::Init;
    // Enters no state.
    void Init(Weapon& hostWeapon);

    // The state is always given the weapon, whatever the parameter.
    void ChangeState(E_WeaponState key, const std::any& param = {}) override;
    void DoTimingEvent(int param);
    void ShowEffectEvent(int param);
    void DoAttackFinishedEvent();

private:
    WeaponSimpleState<E_WeaponState>* RequireWeaponState(std::string_view operation) const;

    Ref<Weapon> _hostWeapon;
    StateSet _states;
};

} // namespace Tavrel::ArcadeWorld::Battle

namespace Tavrel {
using ArcadeWorld::Battle::E_WeaponState;
} // namespace Tavrel
