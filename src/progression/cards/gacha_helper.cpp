/*
 * Builds one pool of weapons and one of allies, grouped by rarity, and draws random entries from
 * them. PrepareGachaData has to run before the draws, because an unfilled pool has no candidates.
 * Weapon draws first use up two account flags that give fixed results, while ally draws go
 * straight to the pool. Nothing is granted here; the caller gets a description of the item.
 */
#include "progression/cards/gacha_helper.h"

#include "common/account/user_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "statics/records/ally_data.h"
#include "statics/records/weapon_data.h"
#include "statics/statics_helper.h"

namespace Tavrel::ForWeapon {

using Halvora::Statics::AllyData;
using Halvora::Statics::StaticsHelper;

namespace {

constexpr int FIRST_DRAW_WEAPON = 1002;
constexpr int SECOND_DRAW_WEAPON = 2002;

// NONE stands for an open end: here it becomes Common, and in Highest it becomes Epic.
int Lowest(E_Rarity minRarity) {
    return static_cast<int>(minRarity == E_Rarity::NONE ? E_Rarity::Common : minRarity);
}

int Highest(E_Rarity maxRarity) {
    return static_cast<int>(maxRarity == E_Rarity::NONE ? E_Rarity::Epic : maxRarity);
}

// The list must not be empty. The upper bound of Range is exclusive, so the size itself is never
// an index.
template <class Item>
const Item& PickOne(const std::vector<Item>& items) {
    return items[Random::Range(0, static_cast<int>(items.size()))];
}

// Clearing first lets the pools be prepared again without doubling their entries. Rows with a
// rarity outside Common to Epic are skipped, so they cannot be drawn. A rarity gets a list only
// when a row is added to it, which means no list in the pool is empty.
template <class Pool, class Row>
void Fill(Pool& pool, const std::vector<const Row*>& rows, E_ItemType type) {
    pool.clear();
    for (const Row* row : rows)
        if (row->Rarity_Enum >= E_Rarity::Common && row->Rarity_Enum <= E_Rarity::Epic)
            pool[row->Rarity_Enum].push_back({.Type = type, .Id = row->id, .Amount = 1});
}

} // namespace

void GachaHelper::PrepareGachaData() {
    Fill(_gachaCandidateList_Weapon, StaticsHelper::GetAllWeaponData(), E_ItemType::Weapon);
    Fill(_gachaCandidateList_Ally, AllyData::GetAllData(), E_ItemType::Ally);
}

ItemFormFillInfo GachaHelper::GetRandomWeapon(E_Rarity minRarity, E_Rarity maxRarity) {
    // Each call uses up at most one flag. With both set, the first call gives 1002, the second
    // 2002, and the third draws from the pool.
    if (UserDataManager::IsFirstGacha()) {
        UserDataManager::SetIsFirstGacha(false);
        return ItemFormFillInfo::CreateFillInfo_Weapon(FIRST_DRAW_WEAPON, E_Rarity::Superior);
    }
    if (UserDataManager::IsSecondGacha()) {
        UserDataManager::SetIsSecondGacha(false);
        return ItemFormFillInfo::CreateFillInfo_Weapon(SECOND_DRAW_WEAPON, E_Rarity::Superior);
    }
    return Draw(_gachaCandidateList_Weapon, minRarity, maxRarity);
}

ItemFormFillInfo GachaHelper::GetRandomAlly(E_Rarity minRarity, E_Rarity maxRarity) {
    return Draw(_gachaCandidateList_Ally, minRarity, maxRarity);
}

int GachaHelper::GetRandomRarity(E_Rarity minRarity, E_Rarity maxRarity) {
    // The added 1 makes the highest rarity itself reachable.
    return Random::Range(Lowest(minRarity), Highest(maxRarity) + 1);
}

ItemFormFillInfo GachaHelper::Draw(const Pool& pool, E_Rarity minRarity, E_Rarity maxRarity) {
    // Collects pointers to the lists so that no entries are copied. A minimum above the maximum
    // matches nothing and ends in the error below.
    std::vector<const Pool::mapped_type*> candidates;
    for (const auto& [rarity, entries] : pool)
        if (static_cast<int>(rarity) >= Lowest(minRarity) && static_cast<int>(rarity) <= Highest(maxRarity))
            candidates.push_back(&entries);
    if (candidates.empty()) {
        Log::Error("[GachaHelper] There is nothing to draw of rarity {0} to {1}", Lowest(minRarity),
                   Highest(maxRarity));
        return {};
    }
    // The inner pick chooses a rarity, the outer one a row in it. With ten Common rows and one
    // Epic row, the Epic row comes up in 1 of 2 draws and each Common row in 1 of 20.
    return PickOne(*PickOne(candidates));
}

} // namespace Tavrel::ForWeapon
