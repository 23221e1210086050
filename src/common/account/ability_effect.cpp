/*
 * Takes an ability's saved level, finds the table row for it and gives that row's effect amount,
 * or the caller's fallback without a row.
 */
#include "common/account/ability_effect.h"

#include "common/account/ability_manager.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/statics_helper.h"

namespace Tavrel {

int AbilityEffect(E_AbilityType type, int withoutRow) {
    const int level = AbilityManager::GetAbilityLevel(type);
    const auto* row = Halvora::Statics::StaticsHelper::GetAbilityLevelUpCostData(type, level);
    return row ? row->EffectAmount : withoutRow;
}

} // namespace Tavrel
