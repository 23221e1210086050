/*
 * Draws the contents of an opened chest. The rows of the wanted group are sorted into bundles, one
 * row per bundle is picked by weight, and that row is turned into a reward. Weapons and allies are
 * handed to their managers on the way, so a call changes the player's holdings and cannot serve as
 * a preview. A step that fails yields no value, and its bundle then adds nothing to the result.
 */
#include "statics/records/gacha_reward_data.h"

#include <optional>

#include "engine/core/random.h"
#include "foundation/ordered_map.h"
#include "progression/allies/ally_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/data_base.h"
#include "statics/enum_column.h"
#include "statics/records/ally_data.h"
#include "statics/records/weapon_data.h"
#include "statics/statics_helper.h"

namespace Halvora::Statics {

namespace {

using Tavrel::AllyManager;
using Tavrel::E_ItemType;
using Tavrel::ItemFormFillInfo;
using Tavrel::WeaponManager;
using Bundle = std::vector<const GachaRewardData*>;

// Null when every weight is 0.
const GachaRewardData* PickByWeight(const Bundle& bundle) {
    int total = 0;
    for (const GachaRewardData* row : bundle) {
        total += row->Rate;
    }
    // The upper end is exclusive. With weights 50, 30 and 20, a roll of 60 falls to 10, then to
    // -20, and takes the second row.
    int roll = Random::Range(0, total);
    for (const GachaRewardData* row : bundle) {
        roll -= row->Rate;
        // Strictly below 0, so a row of weight 0 is never picked.
        if (roll < 0) {
            return row;
        }
    }
    return nullptr;
}

std::optional<ItemFormFillInfo> GrantWeapon(int weaponId) {
    const WeaponData* weapon = StaticsHelper::GetWeaponData(weaponId);
    // The lookup comes first, so an unknown id is never acquired. Any returned id other than the
    // requested one counts as a failure.
    if (!weapon || WeaponManager::AcquireWeapon(weaponId) != weaponId) {
        return std::nullopt;
    }
    return ItemFormFillInfo::CreateFillInfo_Weapon(weapon->id, weapon->Rarity_Enum);
}

std::optional<ItemFormFillInfo> GrantAlly(int allyId) {
    const AllyData* ally = AllyData::Get(allyId);
    if (!ally || AllyManager::AcquireAlly(allyId, true) != allyId) {
        return std::nullopt;
    }
    return ItemFormFillInfo::CreateFillInfo_Ally(ally->id, ally->Rarity_Enum);
}

std::optional<ItemFormFillInfo> GrantRandom(ItemFormFillInfo (*draw)(Tavrel::E_Rarity, Tavrel::E_Rarity), int rarity) {
    // Passes the one rarity for both arguments of the draw; a result of type NONE becomes no
    // reward.
    const ItemFormFillInfo drawn = draw(static_cast<Tavrel::E_Rarity>(rarity), static_cast<Tavrel::E_Rarity>(rarity));
    return drawn.Type != E_ItemType::NONE ? std::optional(drawn) : std::nullopt;
}

std::optional<ItemFormFillInfo> MakeReward(const GachaRewardData& row) {
    // A range of 1 to 4 gives 1, 2 or 3. Weapon and ally rewards ignore the amount.
    const int amount = Random::Range(row.RewardCount_Min, row.RewardCount_Max);
    switch (row.RewardType_Enum) {
    case E_ItemType::StackableItem:
        return ItemFormFillInfo::CreateFillInfo_StackableItem(static_cast<Tavrel::E_StackableItemType>(row.RewardParam),
                                                              amount);
    case E_ItemType::Exp:
        return ItemFormFillInfo::CreateFillInfo_EXP(amount);
    case E_ItemType::Weapon:
        return GrantWeapon(row.RewardParam);
    case E_ItemType::Ally:
        return GrantAlly(row.RewardParam);
    case E_ItemType::Weapon_Rarity:
        return GrantRandom(&WeaponManager::GetRandomWeapon, row.RewardParam);
    case E_ItemType::Ally_Rarity:
        return GrantRandom(&AllyManager::GetRandomAlly, row.RewardParam);
    default:
        return std::nullopt;
    }
}

} // namespace

void GachaRewardData::ParseJson() {
    ParseEnumColumn(*this, "RewardType", RewardType, RewardType_Enum);
}

std::vector<ItemFormFillInfo> GachaRewardData::GetGachaResultList(int groupID) {
    Util::OrderedMap<int, Bundle> bundles;
    for (const GachaRewardData* row : DataBase::GetValues<GachaRewardData>(DataBase::TYPE_BY::ID)) {
        if (row->Group == groupID) {
            // The first row of a bundle creates its entry.
            bundles[row->BundleGroup].push_back(row);
        }
    }

    std::vector<ItemFormFillInfo> result;
    for (const auto& [bundleGroup, bundle] : bundles) {
        const GachaRewardData* chosen = PickByWeight(bundle);
        // Guards against a bundle whose weights are all 0. The result can thus be shorter than the
        // number of bundles, and is empty for an unknown group.
        if (const auto reward = chosen ? MakeReward(*chosen) : std::nullopt) {
            result.push_back(*reward);
        }
    }
    return result;
}

} // namespace Halvora::Statics
