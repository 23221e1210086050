#pragma once

#include "characters/enemies/enemy.h"
#include "characters/states/hosted_state.h"
#include "characters/states/skill_attack_state.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// Stands until there is a battle to join.
class State_Idle_Enemy final : public HostedState<Enemy, E_UnitState::Idle> {
public:
    State_Idle_Enemy() : HostedState(WrongHost::ENEMY) {}

private:
    void OnStart(Enemy& host) override;
    void OnUpdate(Enemy& host) override;
};

// Waits for a skill and closes in on the target, or runs from it.
class State_AttackReady_Enemy final : public HostedState<Enemy, E_UnitState::AttackReady> {
public:
    State_AttackReady_Enemy() : HostedState(WrongHost::ENEMY) {}

private:
    void OnStart(Enemy& host) override;
    void OnUpdate(Enemy& host) override;
};

using State_Attack_Enemy = SkillAttackState<Enemy>;

// Strolls to the unit's wander point.
class State_Wandering final : public HostedState<CharacterBase, E_UnitState::Wandering> {
public:
    State_Wandering() : HostedState(WrongHost::UNIT) {}

private:
    void OnStart(CharacterBase& host) override;
    void OnUpdate(CharacterBase& host) override;
};

// Runs back to where the unit was born, deaf to every provocation.
class State_Retreat final : public HostedState<CharacterBase, E_UnitState::Retreat> {
public:
    State_Retreat() : HostedState(WrongHost::UNIT) {}

private:
    void OnStart(CharacterBase& host) override;
    void OnUpdate(CharacterBase& host) override;
    void OnFinish(CharacterBase& host, E_UnitState nextStateKey) override;
};

// Lies knocked out, under the mark that says it can be caught.
class State_Die_Enemy final : public HostedState<Enemy, E_UnitState::Die> {
public:
    static constexpr std::string_view C_STUNFX_KEY = "FX_Point_Capture";

private:
    void OnStart(Enemy& host) override;
    void OnFinish(Enemy& host, E_UnitState nextStateKey) override;

    Ref<Battle::Effect> stunFX;
};

// Shrinks into the monster ball, and grows out of it again if the capture fails.
class State_BeingCaptured_Enemy final : public HostedState<Enemy, E_UnitState::BeingCaptured> {
public:
    static constexpr float ABSORB_DURATION = 0.4F;

    State_BeingCaptured_Enemy() : HostedState(WrongHost::ENEMY_ARGUMENT) {}

private:
    enum class Direction { In, Out };

    void OnStart(Enemy& host) override;
    void OnFinish(Enemy& host, E_UnitState nextStateKey) override;
    static Routine Co_Absorb(Ref<Enemy> host, Direction direction);

    RoutineHandle _absorbCoroutine;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
