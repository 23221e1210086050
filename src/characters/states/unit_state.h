/*
 * Numbers the states that a unit can be in and describes them to Boost, so that a key's name can
 * be looked up.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::ArcadeWorld::ForCharacter {

// The keys of the units' states. Each kind of unit registers the ones that it uses.
enum class E_UnitState : int {
    // Each value is written out and the groups leave gaps, so a state can be added without
    // shifting the numbers of the others.
    None = 0,
    Idle = 1,
    Attack = 2,
    Wandering = 3,
    Retreat = 4,
    Carry = 5,
    Die = 6,
    AttackReady = 7,
    Ally_ReGroup = 8,
    StandUp = 41,
    Attack_Sword = 51,
    Attack_CrossBow = 52,
    Attack_Dagger = 53,
    Attack_Morningstar = 54,
    Attack_Gun = 55,
    Attack_Wand = 56,
    HandCrafting = 101,
    Negotiating = 102,
    AxeChopping = 202,
    PickPicking = 203,
    CatchBallThrow_Ready = 1001,
    CatchBallThrow = 1002,
    BeingCaptured = 2001,
};
// Boost.Describe knows just the names listed here. An enumerator left out still compiles but has
// no description.
BOOST_DESCRIBE_ENUM(E_UnitState, None, Idle, Attack, Wandering, Retreat, Carry, Die, AttackReady, Ally_ReGroup, StandUp,
                    Attack_Sword, Attack_CrossBow, Attack_Dagger, Attack_Morningstar, Attack_Gun, Attack_Wand,
                    HandCrafting, Negotiating, AxeChopping, PickPicking, CatchBallThrow_Ready, CatchBallThrow,
                    BeingCaptured)

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::E_UnitState;
} // namespace Tavrel
