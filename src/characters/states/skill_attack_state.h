#pragma once

#include "characters/states/hosted_state.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// Starts the active skill of a SkillUnit. The closing event of the attack's clip ends the state.
template <class Host>
class SkillAttackState final : public HostedState<Host, E_UnitState::Attack> {
public:
    SkillAttackState() : HostedState<Host, E_UnitState::Attack>(WrongHost::ENEMY) {}

private:
    void OnStart(Host& host) override { _isRefused = !host.TryDoSkill(); }

    // A refused skill plays no clip, so nothing else would end the state.
    void OnUpdate(Host& host) override {
        if (_isRefused)
            host.TerminateState();
    }

    bool _isRefused = false;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
