/*
 * Keeps a unit's states by key and routes state changes and clip events to them. Init with a unit
 * comes first, since AddStateSet and RemapStateSet hand the stored unit to each state they take
 * in. Such a state asks for its successor through a callback that leads back to ChangeState.
 */
#include "characters/states/character_state_machine.h"

#include "characters/enemies/enemy_states.h"
#include "characters/states/shared_states.h"
#include "engine/core/log.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void CharacterStateMachine::Init(CharacterBase& hostUnit) {
    // Init releases first, and that would empty the set given to it if it were the one already held.
    Release();
    _hostUnit = &hostUnit;
    _states = {{E_UnitState::Idle, std::make_shared<State_Idle>()},
               {E_UnitState::Attack, std::make_shared<State_Attack>()},
               {E_UnitState::Die, std::make_shared<State_Die_Enemy>()}};
    // The base gets the address of the member set, so a state adopted later is found without
    // another Init.
    Init(&_states, &hostUnit, HostAsParam());
}

// Refuses a key that is taken, while RemapStateSet refuses one that is not. Idle is there after
// Init, so only a remap can change it.
void CharacterStateMachine::AddStateSet(E_UnitState newStateType, std::shared_ptr<State> newState) {
    if (_states.contains(newStateType)) {
        Log::Error(
            "[SimpleFSM.CharacterStateMachine.AddStateSet] 추가하려는 State 가 이미 StateSet 안에 있습니다! : {0}",
            EnumName(newStateType));
        return;
    }
    Adopt(newStateType, std::move(newState));
}

void CharacterStateMachine::RemapStateSet(E_UnitState key, std::shared_ptr<State> newState) {
    if (!_states.contains(key)) {
        Log::Error("[SimpleFSM.CharacterStateMachine.AddStateSet] 변경하려는 State 가 StateSet 안에 없습니다! : {0}",
                   EnumName(key));
        return;
    }
    Adopt(key, std::move(newState));
}

// A missing set or an unknown key is logged, and the current state goes on.
void CharacterStateMachine::ChangeState(E_UnitState key, const std::any& param) {
    if (!_stateSet) {
        Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] _stateSet이 Null 입니다! 변경할 상태: {0}, HostUnit:{1}",
                   EnumName(key), HostName());
        return;
    }
    if (!_stateSet->contains(key)) {
        Log::Error("(임시에러) [SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: "
                   "{0}, HostUnit:{1}",
                   EnumName(key), HostName());
        return;
    }
    SimpleStateMachine::ChangeState(key, param.has_value() ? param : HostAsParam());
}

void CharacterStateMachine::DoTimingEvent(int param) {
    if (auto* state = dynamic_cast<CharacterSimpleState<E_UnitState>*>(CurrentState())) {
        state->TimingEvent(param);
        return;
    }
    Log::Error("[SimpleFSM.CharacterStateMachine.InteractionTimingAction] 현재 State 가 CharacterSimpleState가 "
               "아닙니다. (상속받지 않은 SimpleState를 사용하고 있는지 확인 필요)");
}

// The callback holds this machine's address, so the state must not use it once the machine is
// gone.
void CharacterStateMachine::Adopt(E_UnitState key, std::shared_ptr<State> state) {
    if (state)
        state->Init(
            _hostUnit, [this](E_UnitState next, const std::any& param) { ChangeState(next, param); }, HostAsParam());
    _states[key] = std::move(state);
}

std::any CharacterStateMachine::HostAsParam() const {
    // The cast is needed: HostedState looks for exactly an Object* in the std::any, and a stored
    // CharacterBase* would not match.
    return static_cast<Object*>(_hostUnit.Get());
}

std::string CharacterStateMachine::HostName() const {
    return _hostUnit ? _hostUnit->GetGameObject().Name() : std::string();
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
