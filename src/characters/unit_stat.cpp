/*
 * Turns attack speed into the wait between two attacks and prints a unit's numbers to the log.
 */
#include "characters/unit_stat.h"

#include "engine/core/log.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

float UnitStat::AtkCoolTime() const {
    constexpr float NEVER = 999999;
    // Dividing by zero would give infinity, so a zero speed is logged and yields a finite wait of
    // over eleven days.
    if (AtkSpd == 0) {
        Log::Error("AtkSpd 값이 0 이면 안됩니다!");
        return NEVER;
    }
    // A speed of 2 gives 0.5 seconds, and a speed of 0.5 gives 2.
    return 1 / AtkSpd;
}

void UnitStat::ShowLog() const {
    Log::Info("<color=green>UnitStat-------------------------------------</color>");
    Log::Info("Attack               = {0}", Attack);
    Log::Info("AttackAdd_SubWeapon  = {0}", AttackAdd_SubWeapon);
    Log::Info("MaxHp                = {0}", MaxHp);
    Log::Info("AtkSpd               = {0}", AtkSpd);
    Log::Info("AtkRange             = {0}", AtkRange);
    Log::Info("MoveSpeed            = {0}", MoveSpeed);
    Log::Info("RetreatSpeed         = {0}", RetreatSpeed);
    Log::Info("CritRate             = {0}", CritRate);
    Log::Info("---------------------------------------------");
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
