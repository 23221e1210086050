/*
 * Chooses upgrades by weighing their cost against a fixed table of worth. CostsOf reads the
 * statics and the account for the next level, and the other functions build on its answer:
 * IsAffordable asks whether the account holds enough, while Next also accepts what can still be
 * gathered. Nothing is stored here, so each call sees the account as it is then.
 */
#include "drive/autoplay/upgrade_plan.h"

#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"
#include "drive/autoplay/survey.h"
#include "drive/driver.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/records/ability_list_element_info.h"
#include "statics/statics_helper.h"

namespace Drive::UpgradePlan {
namespace {

using Halvora::Statics::StaticsHelper;
using enum E_AbilityType;

// How much the autoplayer will pay for a level of each, in proportion.
constexpr std::pair<E_AbilityType, float> WORTH[] = {
    {WeaponTech, 6},
    {Power, 3},
    {Hp, 2.5F},
    {Cargo, 2.5F},
    {MoveSpeed, 1.5F},
    {AttackSpeed, 1.2F},
    {Crit_Rate, 1},
    {MonsterBallPower, 0.9F},
    {Mastery_MainWeapon, 1},
    {Mastery_SubWeapon, 0.6F},
    {MonsterBallCount, 0.5F},
};

constexpr std::pair<E_TutoProgress, E_AbilityType> LESSONS[] = {
    {E_TutoProgress::UpgradePower_1, Power},
    {E_TutoProgress::UpgradeCargo_1, Cargo},
    {E_TutoProgress::UpgradeWeaponTech_1, WeaponTech},
    {E_TutoProgress::UpgradeMonsterBall, MonsterBallCount},
    {E_TutoProgress::UpgradeHealth_1, Hp},
};

// AbilityManager::GetAbilityLevel would add an entry to the save.
int LevelOf(E_AbilityType ability) {
    // Anything below 1 in the record counts as level 1.
    return std::max(
        Need(AbilityManager::GetAllAbilityLevel(), "the ability record is missing").ValueOr(static_cast<int>(ability)),
        1);
}

bool CanBeHad(const Cost& cost) {
    return Survey::Owned(cost.kind) >= cost.amount || Survey::BestHarvestable(cost.kind, cost.amount) ||
           Survey::BestSourceOf(cost.kind);
}

} // namespace

// An empty list differs from nullopt: the level can be bought and costs nothing. IsAffordable then
// says yes, and Next ranks it at price 0.
std::optional<std::vector<Cost>> CostsOf(E_AbilityType ability) {
    const auto* ladder = StaticsHelper::GetAbilityListElementData(ability);
    if (!ladder || LevelOf(ability) >= ladder->MaxLevel)
        return std::nullopt;
    // The row is found by the present level, so it holds the cost of leaving that level.
    const auto* row = StaticsHelper::GetAbilityLevelUpCostData(ability, LevelOf(ability));
    if (!row || (row->LockCondType_Enum != None && LevelOf(row->LockCondType_Enum) < row->LockCondLevel))
        return std::nullopt;
    std::vector<Cost> costs{{row->Cost1_Type_Enum, row->Cost1_Amount},
                            {row->Cost2_Type_Enum, row->Cost2_Amount},
                            {row->Cost3_Type_Enum, row->Cost3_Amount}};
    // A cost slot of kind Unknown is dropped, or the callers would look for it as a resource.
    std::erase_if(costs, [](const Cost& cost) { return cost.kind == E_StackableItemType::Unknown; });
    return costs;
}

bool IsAffordable(E_AbilityType ability) {
    const auto costs = CostsOf(ability);
    return costs && std::ranges::all_of(*costs, [](const Cost& cost) {
               return UserDataManager::CheckStackableItemEnough(cost.kind, cost.amount);
           });
}

std::optional<E_AbilityType> AskedByTutorial() {
    const auto* lesson =
        std::ranges::find(LESSONS, OnBoardingManager::CurrentStep(), [](auto entry) { return entry.first; });
    return lesson == std::end(LESSONS) ? std::nullopt : std::optional(lesson->second);
}

std::optional<E_AbilityType> Next() {
    std::vector<std::pair<float, E_AbilityType>> offers;
    for (const auto& [ability, worth] : WORTH) {
        const auto costs = CostsOf(ability);
        if (!costs)
            continue;
        float price = 0;
        for (const Cost& cost : *costs)
            price += static_cast<float>(cost.amount);
        // Amounts of all kinds are added as equals, then divided by the worth. WeaponTech at 300
        // gives 300 / 6 = 50 and goes before Power at 180, which gives 180 / 3 = 60.
        offers.emplace_back(price / worth, ability);
    }
    // Pairs compare by price first and by the ability's enum value on a tie, so the order is
    // settled.
    std::ranges::sort(offers);
    for (const auto& [price, ability] : offers)
        if (const auto costs = CostsOf(ability); costs && std::ranges::all_of(*costs, CanBeHad))
            return ability;
    return std::nullopt;
}

} // namespace Drive::UpgradePlan
