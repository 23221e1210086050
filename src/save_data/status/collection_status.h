#pragma once

#include <boost/describe/class.hpp>

#include "statics/enums/rarity.h"

namespace Tavrel::SaveData {

// How far an owned weapon or ally has come.
struct CollectionStatus {
    int Level = 1;
    E_Rarity Rarity = E_Rarity::NONE;
    int Count = 1; // cards held towards the next level

    int GetFinalAttackDamage(int initDamage, int growthDamage) const { return initDamage + growthDamage * (Level - 1); }
};

} // namespace Tavrel::SaveData
