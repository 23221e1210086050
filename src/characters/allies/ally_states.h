#pragma once

#include "characters/allies/ally.h"
#include "characters/states/hosted_state.h"
#include "characters/states/skill_attack_state.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// Follows the anchor until there is a battle to join.
class State_Idle_Ally final : public HostedState<Ally, E_UnitState::Idle> {
public:
    State_Idle_Ally() : HostedState(WrongHost::ENEMY) {}

private:
    void OnStart(Ally& host) override;
    void OnUpdate(Ally& host) override;
};

// Waits for a skill and closes in on the target.
class State_AttackReady_Ally final : public HostedState<Ally, E_UnitState::AttackReady> {
public:
    State_AttackReady_Ally() : HostedState(WrongHost::ENEMY) {}

private:
    void OnStart(Ally& host) override;
    void OnUpdate(Ally& host) override;
};

using State_Attack_Ally = SkillAttackState<Ally>;

// Runs back to the anchor, past any monster.
class State_ReGroup_Ally final : public HostedState<Ally, E_UnitState::Ally_ReGroup> {
public:
    State_ReGroup_Ally() : HostedState(WrongHost::ENEMY) {}

private:
    void OnStart(Ally& host) override;
    void OnUpdate(Ally& host) override;
    void OnFinish(Ally& host, E_UnitState nextStateKey) override;
};

// Lies knocked out.
class State_Die_Ally final : public HostedState<CharacterBase, E_UnitState::Die> {
    void OnStart(CharacterBase& host) override;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
