#pragma once

#include "characters/states/character_simple_state.h"
#include "characters/states/unit_state.h"
#include "characters/unit_fwd.h"
#include "foundation/simple_fsm/simple_state_machine.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// A unit's state machine. It starts with Idle, Attack and Die, which each kind of unit replaces and extends, and passes
// the unit as the parameter of every change that has none.
class CharacterStateMachine final : public Halvora::Util::SimpleFSM::SimpleStateMachine<E_UnitState> {
public:
    using State = Halvora::Util::SimpleFSM::SimpleState<E_UnitState>;

    using SimpleStateMachine::Init;
    // Enters no state.
    void Init(CharacterBase& hostUnit);

    void AddStateSet(E_UnitState newStateType, std::shared_ptr<State> newState);
    void RemapStateSet(E_UnitState key, std::shared_ptr<State> newState);

    // The same for a new state of that class, under its own key.
    template <class NewState>
    void AddStateSet() {
        const auto state = std::make_shared<NewState>();
        AddStateSet(state->StateKey(), state);
    }

    template <class NewState>
    void RemapStateSet() {
        const auto state = std::make_shared<NewState>();
        RemapStateSet(state->StateKey(), state);
    }

    void ChangeState(E_UnitState key, const std::any& param = {}) override;
    void DoTimingEvent(int param);

private:
    void Adopt(E_UnitState key, std::shared_ptr<State> state);
    std::any HostAsParam() const;
    std::string HostName() const;

    Ref<CharacterBase> _hostUnit;
    StateSet _states;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::CharacterStateMachine;
} // namespace Tavrel
