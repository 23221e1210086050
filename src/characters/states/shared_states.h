#pragma once

#include "characters/character_base.h"
#include "characters/states/hosted_state.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// Stands at ease, facing the looking target if there is one.
class State_Idle final : public HostedState<CharacterBase, E_UnitState::Idle> {
public:
    State_Idle() : HostedState(WrongHost::UNIT) {}

private:
    void OnStart(CharacterBase& host) override;
    void OnUpdate(CharacterBase& host) override;
};

// A plain blow ahead, for a unit that has no attack of its own.
class State_Attack final : public HostedState<CharacterBase, E_UnitState::Attack> {
    void OnStart(CharacterBase& host) override;
    void OnUpdate(CharacterBase& host) override;
    void OnTimingEvent(CharacterBase& host, int param) override;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
