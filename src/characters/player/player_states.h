#pragma once

#include "characters/player/player.h"
#include "characters/states/hosted_state.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// The hero's own states. Each plays one clip on the state layer, and most last until that clip's closing event.

// One basic attack with whatever is in the hand.
class State_Attack_Player final : public HostedState<Player, E_UnitState::Attack> {
    void OnStart(Player& host) override;
    void OnUpdate(Player& host) override { host.FaceLookingTarget(); }
    void OnTimingEvent(Player& host, int param) override;
};

// Getting up at the start of a new game, deaf to the stick.
class State_StandUp_Player final : public HostedState<CharacterBase, E_UnitState::StandUp> {
    void OnStart(CharacterBase& host) override;
    void OnFinish(CharacterBase& host, E_UnitState /*nextStateKey*/) override { host.SetIsBlockJoyStick(false); }
};

// Both hands are full with a chest, so the weapon is put away and nothing is attacked.
class State_Carry_Player final : public HostedState<Player, E_UnitState::Carry> {
    void OnStart(Player& host) override;
    void OnFinish(Player& host, E_UnitState nextStateKey) override;
};

class State_HandCrafting final : public HostedState<CharacterBase, E_UnitState::HandCrafting> {
    void OnStart(CharacterBase& host) override;
};

class State_Negotiating final : public HostedState<CharacterBase, E_UnitState::Negotiating> {
    void OnStart(CharacterBase& host) override;
};

// One stroke of a tool, with the weapons out of sight.
template <E_UnitState KEY>
class HarvestState : public HostedState<CharacterBase, KEY> {
protected:
    HarvestState(int animHash, std::string_view bulletKey) : _animHash(animHash), _bulletKey(bulletKey) {}

private:
    void OnStart(CharacterBase& host) override;
    void OnUpdate(CharacterBase& host) override;
    void OnTimingEvent(CharacterBase& host, int param) override;
    void OnFinish(CharacterBase& host, E_UnitState nextStateKey) override;

    int _animHash;
    std::string_view _bulletKey;
};

class State_AxeChopping final : public HarvestState<E_UnitState::AxeChopping> {
public:
    State_AxeChopping() : HarvestState(CharacterBase::ANIM_HASH_AXECHOPPING, "Harvest_Chop") {}
};

class State_PickPicking final : public HarvestState<E_UnitState::PickPicking> {
public:
    State_PickPicking() : HarvestState(CharacterBase::ANIM_HASH_PICKPICKING, "Harvest_Pick") {}
};

// Aiming a monster ball, until the aiming stick lets go.
class State_ThrowCatchBall_Ready_Player final : public HostedState<Player, E_UnitState::CatchBallThrow_Ready> {
    void OnStart(Player& host) override;
    void OnFinish(Player& host, E_UnitState nextStateKey) override;
};

class State_ThrowCatchBall_Player final : public HostedState<Player, E_UnitState::CatchBallThrow> {
    void OnStart(Player& host) override;
    void OnTimingEvent(Player& host, int param) override;
    void OnFinish(Player& host, E_UnitState nextStateKey) override;
};

// Lying down until the rebirth.
class State_Die_Player final : public HostedState<CharacterBase, E_UnitState::Die> {
    void OnStart(CharacterBase& host) override;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
