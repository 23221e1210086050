/*
 * Gathers the resource kinds that the player can get again and again, then holds the prices in the
 * tables, the remote config and the scene against that set. PriceCheck fills the set as it is
 * constructed, so it is complete before the first price is asked for. Asking for a price adds one
 * to the count that CheckEconomy returns; the pass over the enum's kinds adds nothing to it.
 */
#include "check/content_checks.h"
#include "check/inspection.h"
#include "check/report.h"
#include "statics/tables.h"
#include "world/items/stackable_item_pool.h"

#include <set>

namespace Check {
namespace {

using namespace Tavrel;

// Marks an unused cost column of a level-up row; such a column is passed over, not asked for.
constexpr int NO_COST = static_cast<int>(E_StackableItemType::Unknown);

// Holds each price against what monsters drop and what grows back.
class PriceCheck {
public:
    PriceCheck() {
        for (const EnemyData* enemy : Rows<EnemyData>()) {
            _renewable.insert(enemy->DropItemType);
            // A second drop with an amount of 0 never falls, so its type must not pass as a
            // source. The first drop needs no such test here, because CheckDrops reports one
            // without an amount.
            if (enemy->DropItemAmount2 > 0)
                _renewable.insert(enemy->DropItemType2);
        }
        for (Component* harvestable : Placed("HarvestableObject")) {
            const int kind = static_cast<int>(FieldOf<E_StackableItemType>(*harvestable, "_stackableItemType"));
            Report(*harvestable).RequireResource(kind);
            _renewable.insert(kind);
        }
    }

    // Counts the price even when it fails, so the total tells how many prices were looked at and
    // not how many are right.
    void Ask(int kind, const Report& report) {
        ++_count;
        report.RequireResource(kind);
        report.Require(_renewable.contains(kind), "asks for {}, which has no renewable source",
                       EnumName(static_cast<E_StackableItemType>(kind)));
    }

    template <class Row>
    void AskOfEach() {
        for (const Row* row : Rows<Row>())
            Ask(row->RequireType, ReportOn(*row));
    }

    int Count() const { return _count; }

private:
    std::set<int> _renewable;
    int _count = 0;
};

// The enum member's own name is the file name of both icon and piece, so renaming a member means
// renaming its two assets.
void CheckKind(std::string_view name, E_StackableItemType kind) {
    if (kind == E_StackableItemType::Unknown)
        return;
    const Report report{std::string(name)};
    report.RequireSprite(fmt::format("{}/{}", StackableItemPool::ICON_PATH, name));
    report.RequireTemplate(fmt::format("{}/{}", StackableItemPool::SUB_PATH, name), "StackableItemList");
}

} // namespace

int CheckEconomy() {
    ForEachEnumMember<E_StackableItemType>(CheckKind);

    PriceCheck prices;
    prices.AskOfEach<UpgradeData>();
    prices.AskOfEach<AllySlotUnlockCostData>();
    prices.AskOfEach<ChestSlotUnlockCostData>();
    prices.AskOfEach<SubWeaponUnlockCostData>();
    for (const AbilityLevelUpCostInfo* level : Rows<AbilityLevelUpCostInfo>())
        for (const int kind : {level->Cost1_Type, level->Cost2_Type, level->Cost3_Type})
            if (kind != NO_COST)
                prices.Ask(kind, ReportOn(*level));
    // A quest to collect something is a price too: it can only be finished if its kind can be
    // gathered.
    for (const QuestData* quest : Rows<QuestData>())
        if (quest->Condition_Type_Enum == E_GlobalEventType::Collect_SpecificObject)
            prices.Ask(quest->Condition_Param, ReportOn(*quest));
    // These prices have no row to name in an error, so the config key stands as the subject.
    for (const char* key :
         {RemoteConfig::ChestShop_ChestPriceType_Wooden, RemoteConfig::ChestShop_ChestPriceType_Silver})
        prices.Ask(RemoteConfig::GetInt(key), Report(key));
    for (Component* building : Placed("BuildingBase"))
        prices.Ask(static_cast<int>(FieldOf<E_StackableItemType>(*building, "_needCostType")), Report(*building));
    return prices.Count();
}

} // namespace Check
