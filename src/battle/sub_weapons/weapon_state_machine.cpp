/*
 * Gives a weapon its own set of states and routes state changes and animation events to them. Init
 * has to come first, since it supplies both the states and the host that later calls pass along.
 * Events reach whichever state is current; if that is absent or of another kind, the event is
 * logged and dropped.
 */
#include "battle/sub_weapons/weapon_state_machine.h"

#include "battle/sub_weapons/weapon.h"
#include "battle/sub_weapons/weapon_states.h"

namespace Tavrel::ArcadeWorld::Battle {

void WeaponStateMachine::Init(Weapon& hostWeapon) {
    // Comes before the map is refilled, while the states of an earlier Init still exist.
    Release();
    _hostWeapon = &hostWeapon;
    _states = {{E_WeaponState::Idle, std::make_shared<State_Idle>()},
               {E_WeaponState::GoingAttack, std::make_shared<State_GoingAttack>()},
               {E_WeaponState::Attacking, std::make_shared<State_Attacking>()},
               {E_WeaponState::Returning, std::make_shared<State_Returning>()}};
    // The machine receives the address of _states, so the map has to live as long as the machine
    // uses it.
    Init(&_states, &hostWeapon, &hostWeapon);
}

// The parameter is ignored, and the state is given the host weapon instead. An unknown key or a
// missing set only logs an error, and the current state stays.
void WeaponStateMachine::ChangeState(E_WeaponState key, const std::any& /*param*/) {
    if (_stateSet && _stateSet->contains(key)) {
        // Named with its class, because a plain call would come back to this method.
        SimpleStateMachine::ChangeState(key, _hostWeapon.Get());
        return;
    }
    const std::string host = _hostWeapon ? _hostWeapon->GetGameObject().Name() : "";
    if (_stateSet)
        Log::Error("(임시에러) [SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: "
                   "{0}, HostUnit:{1}",
                   EnumName(key), host);
    else
        Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] _stateSet이 Null 입니다! 변경할 상태: {0}, HostUnit:{1}",
                   EnumName(key), host);
}

void WeaponStateMachine::DoTimingEvent(int param) {
    if (auto* state = RequireWeaponState("DoTimingEvent"))
        state->TimingEvent(param, *_hostWeapon);
}

void WeaponStateMachine::ShowEffectEvent(int param) {
    if (auto* state = RequireWeaponState("ShowEffectEvent"))
        state->ShowEffectEvent(param, *_hostWeapon);
}

void WeaponStateMachine::DoAttackFinishedEvent() {
    if (auto* state = RequireWeaponState("InteractionTimingAction"))
        state->AttackFinishedEvent();
}

WeaponSimpleState<E_WeaponState>* WeaponStateMachine::RequireWeaponState(std::string_view operation) const {
    // The cast yields null both when there is no current state and when it is of another type, so
    // one error covers both cases.
    auto* state = dynamic_cast<WeaponSimpleState<E_WeaponState>*>(CurrentState());
    if (!state)
        Log::Error("[SimpleFSM.WeaponSimpleState가.{}] 현재 State 가 WeaponSimpleState가 아닙니다. (상속받지 않은 "
                   "SimpleState를 사용하고 있는지 확인 필요)",
                   operation);
    return state;
}

} // namespace Tavrel::ArcadeWorld::Battle
