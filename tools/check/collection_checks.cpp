/*
 * Checks the tables behind weapons, upgrades, chests, rewards and slot prices, and the shared
 * config asset. Some rules concern a table as a whole, such as complete upgrade levels or a weapon
 * for each rarity; CheckArsenal and CheckUpgradeGroups handle those. The others look at one row at
 * a time and run through CheckEach, whose counts make up the result. Rows refer to each other by
 * id, group or rarity, so a change in one table can bring up a problem in another.
 */
#include "check/content_checks.h"
#include "check/report.h"
#include "common/so_config_data.h"
#include "progression/chests/chest_icon.h"
#include "statics/tables.h"
#include "world/items/edible_item_base.h"

#include <set>

namespace Check {
namespace {

using namespace Tavrel;

constexpr int TOP_RARITY = static_cast<int>(E_Rarity::Epic);
// Each upgrade group must have a row for every level from 1 up to and including this one.
constexpr int TOP_UPGRADE_LEVEL = 50;
constexpr float LONGEST_ATTACK_RANGE = 5;
// The technique's weapons and the field pickup's.
constexpr int EQUIPPED_BY_THE_GAME[] = {102, 103, 104, 105, 106, 1001};
// These must exist, but unlike the ones above they need not deal damage in the hand.
constexpr int OTHER_WEAPONS_NAMED_IN_CODE[] = {1002, 2002, 10001};

// Lists the categories that deal damage when held. A weapon of any other category must mention the
// sub slot in its description, and must not be among those the game equips itself.
bool DealsDamageInHand(const WeaponData& weapon) {
    using enum E_WeaponCategory;
    const E_WeaponCategory category = weapon.Category_Enum;
    return category == CrossBow || category == Gun || category == Blunt || category == Bow || category == AssultRifle;
}

template <class Row>
bool HasRarity(int rarity) {
    return AnyRow<Row>([&](const Row& row) { return row.Rarity == rarity; });
}

void CheckWeapon(const WeaponData& weapon, const Report& report) {
    report.RequireTemplate("ArcadeWorld/Weapon/" + weapon.Prefab, "Weapon");
    // The same icon name is looked up in two folders, and the category has a picture of its own
    // beside them.
    report.RequireSprite("ArcadeWorld/Weapon/Textures/" + weapon.IconSprite);
    report.RequireSprite("ArcadeWorld/Weapon/Textures/Category/" + weapon.IconSprite);
    report.RequireSprite("ArcadeWorld/Weapon/Textures/Category/" + EnumName(weapon.Category_Enum));
    report.Require(weapon.AtkRange <= LONGEST_ATTACK_RANGE, "reaches further than {}", LONGEST_ATTACK_RANGE);
    report.Require(weapon.AtkSpeed > 0, "has no attack speed");
    report.Require(AnyRow<UpgradeData>([&](const auto& row) { return row.Group == weapon.UpgradeGroup; }),
                   "there is no upgrade group {}", weapon.UpgradeGroup);
    // The search respects case, so both spellings are tried.
    const bool saysSub =
        weapon.SkillDesc.find("sub") != std::string::npos || weapon.SkillDesc.find("Sub") != std::string::npos;
    report.Require(DealsDamageInHand(weapon) || saysSub,
                   "deals no damage in the hand, and does not say that it is for a sub slot");
}

void CheckArsenal() {
    const Report report(WeaponData::TABLE_NAME);
    // A missing row is reported by RequireRow, which then gives null, so the damage check runs
    // only on weapons that exist.
    for (const int id : EQUIPPED_BY_THE_GAME)
        if (const auto* weapon = report.RequireRow<WeaponData>(id))
            ReportOn(*weapon).Require(DealsDamageInHand(*weapon),
                                      "is put in the hero's hand, where it deals no damage");
    for (const int id : OTHER_WEAPONS_NAMED_IN_CODE)
        report.RequireRow<WeaponData>(id);
    // A reward can name a rarity instead of a weapon, so a rarity without any weapon would leave
    // nothing to draw.
    for (int rarity = 1; rarity <= TOP_RARITY; ++rarity)
        report.Require(HasRarity<WeaponData>(rarity), "has no weapon of rarity {}", rarity);
}

void CheckUpgradeGroups() {
    // Collects the levels of each group in a set, where a failed insert reveals a repeated level.
    // The gaps can be looked for only after all rows are in, since rows of a group may come in any
    // order.
    std::map<int, std::set<int>> levelsByGroup;
    for (const UpgradeData* row : Rows<UpgradeData>()) {
        ReportOn(*row).Require(row->Exp > 0, "needs no cards");
        ReportOn(*row).Require(levelsByGroup[row->Group].insert(row->CurLevel).second, "repeats a level");
    }
    // Groups that no row mentions do not appear here; a weapon that names one is caught in
    // CheckWeapon. A group with levels 1 to 49 is reported once, for 50.
    for (const auto& [group, levels] : levelsByGroup)
        for (int level = 1; level <= TOP_UPGRADE_LEVEL; ++level)
            Report(UpgradeData::TABLE_NAME).Require(levels.contains(level), "group {} lacks level {}", group, level);
}

// The first slot is free, so its row may be left out.
template <class Row>
void CheckSlotPrice(const Row& price, const Report& report) {
    // Each row asks for the one before it, which makes the ids run without gaps: id 4 needs 3, and
    // 3 needs 2, but 2 needs nothing. With rows 2 and 4 alone, the row 4 is reported.
    if (price.id > 2)
        report.RequireRow<Row>(price.id - 1);
}

void CheckChest(const ChestData& chest, const Report& report) {
    report.RequireSprite(std::string(Chest::PATH_CHEST_ICON) + chest.PrefabName);
    report.Require(AnyRow<GachaRewardData>([&](const auto& row) { return row.Group == chest.RewardGroupId; }),
                   "there is no reward group {}", chest.RewardGroupId);
}

void CheckNest(const ChestSpawnerData& nest, const Report& report) {
    // An empty list would pass the loop below unnoticed, so it is checked by itself.
    report.Require(!nest.ChestRespawnOrderList().empty(), "lays nothing");
    for (const int id : nest.ChestRespawnOrderList())
        if (const auto* chest = report.RequireRow<ChestData>(id))
            report.RequireTemplate(std::string(EdibleItemBase::PATH_PREFAB) + chest->PrefabName, "FieldChest");
}

void CheckReward(const GachaRewardData& reward, const Report& report) {
    report.Require(reward.Rate > 0, "is never drawn");
    // As the maximum is exclusive, a fixed count of 1 is written as 1 and 2. Equal values would
    // leave no count to draw.
    report.Require(reward.RewardCount_Min > 0 && reward.RewardCount_Max > reward.RewardCount_Min,
                   "needs a count from 1 up, and an exclusive maximum above it");
    // The type decides what RewardParam means: a resource, the id of a weapon or ally, or a rarity
    // that at least one row must have.
    switch (reward.RewardType_Enum) {
    case E_ItemType::StackableItem:
        report.RequireResource(reward.RewardParam);
        break;
    case E_ItemType::Weapon:
        report.RequireRow<WeaponData>(reward.RewardParam);
        break;
    case E_ItemType::Ally:
        report.RequireRow<AllyData>(reward.RewardParam);
        break;
    case E_ItemType::Weapon_Rarity:
        report.Require(HasRarity<WeaponData>(reward.RewardParam), "no weapon has its rarity");
        break;
    case E_ItemType::Ally_Rarity:
        report.Require(HasRarity<AllyData>(reward.RewardParam), "no ally has its rarity");
        break;
    // Exp is the one remaining type that is accepted, and its parameter is not looked at.
    default:
        report.Require(reward.RewardType_Enum == E_ItemType::Exp, "is of a type that no egg gives");
    }
}

void CheckTuningAsset(const SO_ConfigData& config) {
    const Report report(SO_ConfigData::RESOURCE_PATH);
    // The pictures are indexed by rarity starting at 0, so the lists need one entry more than the
    // top rarity: a top of 4 would take 5.
    report.Require(std::ssize(config.UIFrame_Rarity) > TOP_RARITY && std::ssize(config.UIIcon_Rarity) > TOP_RARITY,
                   "the rarity pictures must run from 0 to {}", TOP_RARITY);
    // Visits all fields of the config, so a colour added later is covered too. The type test is
    // made at compile time, because fields of other types need not have an alpha.
    ForEachField(config, [&]<class Field>(std::string_view name, const Field& value) {
        if constexpr (std::is_same_v<Field, Color>)
            report.Require(value.a > 0, "{} is transparent", name);
    });
}

} // namespace

int CheckCollections() {
    CheckArsenal();
    CheckUpgradeGroups();
    // Without a config asset this step is skipped. Like the two calls before it, it adds nothing
    // to the count, which covers table rows only.
    if (const auto config = SO_ConfigData::Load())
        CheckTuningAsset(*config);
    return CheckEach(CheckWeapon) + CheckEach(CheckChest) + CheckEach(CheckNest) + CheckEach(CheckReward) +
           CheckEach(CheckSlotPrice<AllySlotUnlockCostData>) + CheckEach(CheckSlotPrice<ChestSlotUnlockCostData>) +
           CheckEach(CheckSlotPrice<SubWeaponUnlockCostData>);
}

} // namespace Check
