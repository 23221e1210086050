#pragma once

#include "characters/unit_fwd.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// A unit's combat numbers. A bullet takes a copy when it is fired, so later changes do not reach it.
struct UnitStat {
    int Attack = 10;
    int AttackAdd_SubWeapon = 0;
    int MaxHp = 100;
    float AtkSpd = 1; // basic attacks a second
    float AtkRange = 5;
    float MoveSpeed = 30; // tenths of a unit a second, like RetreatSpeed
    float RetreatSpeed = 60;
    float CritRate = 0;

    // Seconds between two basic attacks.
    float AtkCoolTime() const;
    void ShowLog() const;
};

} // namespace Tavrel::ArcadeWorld::ForCharacter
