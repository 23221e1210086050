#pragma once

#include <boost/describe/enum.hpp>

namespace Tavrel::Ability {

// The hero's abilities. Saved levels are keyed by these numbers.
enum class E_AbilityType : int {
    None = 0,
    Power = 1,
    Cargo = 2,
    MoveSpeed = 3,
    Hp = 4,
    Crit_Rate = 5,
    Mastery_MainWeapon = 6,
    Mastery_SubWeapon = 7,
    WeaponTech = 8,
    AttackSpeed = 9,
    MonsterBallCount = 10,
    MonsterBallPower = 11,
};
BOOST_DESCRIBE_ENUM(E_AbilityType, None, Power, Cargo, MoveSpeed, Hp, Crit_Rate, Mastery_MainWeapon, Mastery_SubWeapon,
                    WeaponTech, AttackSpeed, MonsterBallCount, MonsterBallPower)

} // namespace Tavrel::Ability

namespace Tavrel {
using Ability::E_AbilityType;
} // namespace Tavrel
