#pragma once

#include "common/record_manager.h"
#include "engine/core/event.h"
#include "foundation/ordered_map.h"
#include "save_data/records/save_data_ability.h"
#include "statics/enums/ability_type.h"

namespace Tavrel::Ability {

// The levels of the hero's abilities. It knows neither prices nor a maximum: the ability popup decides those.
class AbilityManager final : public RecordManager<AbilityManager, SaveData_Ability> {
public:
    static inline Event<E_AbilityType, int> OnChangeAbilityLevel;

    // Levels by the number of their ability, as stored.
    static const Halvora::Util::OrderedMap<int, int>* GetAllAbilityLevel();
    // An ability that has no entry yet is given one, at level 1. Gives -1 for None and without a record.
    static int GetAbilityLevel(E_AbilityType abilityType);
    static void IncreaseAbilityLevel(E_AbilityType abilityType);

private:
    bool OnInit() override;
    void OnRelease() override;
};

} // namespace Tavrel::Ability

namespace Tavrel {
using Ability::AbilityManager;
} // namespace Tavrel
