#pragma once

#include "statics/enums/ability_type.h"
#include "statics/enums/stackable_item_type.h"

#include <optional>
#include <vector>

// Which ability the autoplayer raises next, and what that takes.
namespace Drive::UpgradePlan {

using namespace Tavrel;

struct Cost {
    E_StackableItemType kind;
    int amount;
};

// Nothing at the maximum, while another ability's level holds it back, or when the tables leave the level out.
std::optional<std::vector<Cost>> CostsOf(E_AbilityType ability);
// Whether the account alone can pay for it.
bool IsAffordable(E_AbilityType ability);

// The upgrade that the present tutorial step asks for.
std::optional<E_AbilityType> AskedByTutorial();
// The best buy among those whose resources can be had where the hero may go.
std::optional<E_AbilityType> Next();

} // namespace Drive::UpgradePlan
