/*
 * Feeds small JSON tables to the static database and checks the rows, the lookups built on them
 * and the exact errors logged. In each table the first element is a header, and the rows follow.
 * The database is reached through static calls, Parse adds to what is already there, and nothing
 * here clears it, so each table type is filled in one test only. A LogCapture placed after a Parse
 * sees just the errors of the lookups.
 */
#include "statics/tables.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/string_extensions.h"
#include "statics/data_base.h"
#include "statics/statics_helper.h"
#include "support/log_capture.h"

namespace Halvora::Statics {
namespace {

using namespace Tavrel;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::LogCapture;

TEST(DataBase, IndexesRowsAsTheHeaderSays) {
    DataBase::Parse<BuildingData>(
        R"([{"id":"", "key":""}, {"id":3, "key":"A"}, {"id":1, "key":""}, 7, {"id":0, "key":"C"}])");
    // Replaces id 3 in the id index, but the earlier row stays reachable by its key "A". Ids and
    // keys keep the order in which they first came; id 0, an empty key and the element 7 are not
    // indexed.
    DataBase::Parse<BuildingData>(R"([{"id":"", "key":""}, {"id":3, "key":"B"}])");
    EXPECT_THAT(DataBase::GetIds<BuildingData>(), ElementsAre(3, 1));
    EXPECT_THAT(DataBase::GetKeys<BuildingData>(), ElementsAre("A", "C", "B"));
    EXPECT_EQ(DataBase::Get<BuildingData>(3), DataBase::Get<BuildingData>("B"));
    EXPECT_EQ(DataBase::Get<BuildingData>("A")->id, 3);
    EXPECT_EQ(DataBase::Get<BuildingData>(0), nullptr);

    // This header names only id, so the rows get no key index, even though the row has a key.
    DataBase::Parse<StageData>(R"([{"id":""}, {"id":1, "key":"Meadow"}])");
    EXPECT_EQ(DataBase::GetCount<StageData>(), 1);
    EXPECT_FALSE(DataBase::ContainsKey<StageData>("Meadow"));
}

TEST(DataBase, ReportsATableWithoutRows) {
    // The last text lacks its closing bracket; the complete row before the break is not kept
    // either.
    for (const char* text : {"", "{}", R"([{"key":""}])", R"([{"key":""}, {"key":"a"})"}) {
        const LogCapture log;
        DataBase::Parse<SoundData>(text);
        EXPECT_THAT(log.errors, ElementsAre("Static - SoundData이 비어있습니다.")) << text;
    }
    EXPECT_THAT(DataBase::GetValuesToList<SoundData>(DataBase::TYPE_BY::KEY), IsEmpty());
}

TEST(DataBase, NamesACellThatIsNoValueOfItsColumnAndReadsItAsNothing) {
    // Each cell fails in its own way: wrong kind, a fraction for a whole number, a number beyond
    // the range of double, a lone surrogate, or a byte that is not valid UTF-8.
    const std::pair<const char*, const char*> CELLS[] = {
        {"Reward_Value", "{}"},     {"Reward_Value", "[]"},   {"Reward_Value", "null"}, {"Reward_Value", R"("")"},
        {"Reward_Value", R"("x")"}, {"Reward_Value", "1.5"},  {"Reward_Value", "true"}, {"Reward_Value", "1e400"},
        {"Reward_Value", "-1e400"}, {"Title", R"("\ud800")"}, {"Title", "\"\xff\""},
    };
    const auto rowTwo = [](std::string_view cells) {
        DataBase::Parse<QuestData>(fmt::format(
            R"([{{"id":""}}, {{"id":1, "Reward_Value":7, "Accumulate":true}}, {{"id":2, "Next_Id":4{}}}])", cells));
        return Util::StringExtensions::Obj2String(*QuestData::Get(2));
    };
    // The row without the extra cell is the yardstick: a bad cell must leave the same row as a
    // missing one.
    const std::string undamaged = rowTwo("");
    for (const auto& [column, cell] : CELLS) {
        const LogCapture log;
        EXPECT_EQ(rowTwo(fmt::format(R"(, "{}":{})", column, cell)), undamaged) << cell;
        EXPECT_THAT(log.errors,
                    ElementsAre(fmt::format("Static - QuestData, row 2, {}: not a value of the column's type", column)))
            << cell;
        EXPECT_EQ(std::tie(QuestData::Get(1)->Reward_Value, QuestData::Get(1)->Accumulate), std::tuple(7, true));
    }

    const LogCapture log;
    // The row number in the errors is the position after the header, not the id: id 3 is row 1. An
    // unknown column is reported, but the row is still stored.
    DataBase::Parse<QuestData>(R"([{"id":""}, {"id":3, "Accumulate":{}, "Reward":5}])");
    EXPECT_THAT(log.errors, ElementsAre("Static - QuestData, row 1, Accumulate: not a value of the column's type",
                                        "Static - QuestData, row 1, Reward: no such column"));
    EXPECT_FALSE(QuestData::Get(3)->Accumulate);
}

TEST(TableRecords, ReportNumbersThatNameNoEnumMember) {
    const LogCapture log;
    // Rarity 4 is a member and becomes Rare; UnitSize 3 is not, so it is reported and the enum
    // field reads Small.
    DataBase::Parse<AllyData>(R"([{"id":""}, {"id":7, "Rarity":4, "UnitSize":3}])");
    // The rows have no AbilityType cell; the number comes from the id, which is why the message
    // shows 12 twice.
    DataBase::Parse<AbilityListElementInfo>(R"([{"id":""}, {"id":2}, {"id":12}])");
    EXPECT_EQ(AllyData::Get(7)->Rarity_Enum, E_Rarity::Rare);
    EXPECT_EQ(AllyData::Get(7)->UnitSize_Enum, E_UnitSize::Small);
    EXPECT_EQ(StaticsHelper::GetAbilityListElementData(E_AbilityType::Cargo)->AbilityType_Enum, E_AbilityType::Cargo);
    EXPECT_THAT(log.errors,
                ElementsAre("[Parse AllyData] E_UnitSize 으로 파싱이 불가능한 데이터입니다. :UnitSize = 3, id = 7",
                            "[Parse AbilityListElementInfo] E_AbilityType 으로 파싱이 불가능한 데이터입니다. "
                            ":AbilityType = 12, id = 12"));
}

TEST(TableRecords, CopiesLeaveSomeColumnsOut) {
    DataBase::Parse<BulletData>(
        R"([{"key":""}, {"key":"Bullet", "Prefab":"p", "Haptic":true, "Speed":2, "TargetCamp":2}])");
    // Prefab and Haptic are not carried over by the copy constructor, so a copy cannot stand in
    // for the stored row where these are needed.
    const BulletData copy(*StaticsHelper::GetBulletData(BulletData::Bullet));
    EXPECT_EQ(std::tie(copy.key, copy.Speed, copy.TargetCamp_Enum), std::tuple("Bullet", 2.0f, E_TargetCamp::Opposite));
    EXPECT_EQ(std::tie(copy.Prefab, copy.Haptic), std::tuple("", false));
}

TEST(TableRecords, ANestLaysItsChestsInTurn) {
    const LogCapture log;
    // The entry x is reported and dropped and the blank before 5 ignored, which leaves 3, 5, 7. A
    // row without the cell is reported with an empty value.
    DataBase::Parse<ChestSpawnerData>(R"([{"id":""}, {"id":1, "ChestRespawnOrder":"3, 5,x,7"}, {"id":2}])");
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith("id=1, 문제값=x"), testing::EndsWith("id=2, 문제값=")));

    const auto next = [](int nest, int index) {
        // A start value that no case expects, so each result shows that the call has set it.
        int after = -9;
        const int chest = ChestSpawnerData::GetNextChestID(nest, index, after);
        return std::pair(chest, after);
    };
    EXPECT_EQ(next(1, 1), std::pair(5, 2));
    // Index 2 is the last of three, so the next index wraps to 0.
    EXPECT_EQ(next(1, 2), std::pair(7, 0));
    // An index past the end gives the first chest instead of failing.
    EXPECT_EQ(next(1, 9), std::pair(3, 1));
    // A known nest without chests gives -1 and index 0, while an unknown nest gives -1 and hands
    // back the index it got.
    EXPECT_EQ(next(2, 0), std::pair(-1, 0));
    EXPECT_EQ(next(3, 4), std::pair(-1, 4));
}

TEST(TableRecords, TheRewardDrawTakesOneRowOfEachBundleByWeight) {
    // Group 1 has bundles 9, 2 and 3. In bundle 9 the row of rate 0 is never drawn, and bundle 3
    // has no other row, so it yields nothing: two rewards, in order of first appearance.
    DataBase::Parse<GachaRewardData>(R"([{"id":""},
        {"id":1, "Group":1, "BundleGroup":9, "Rate":0, "RewardType":1, "RewardParam":20},
        {"id":2, "Group":1, "BundleGroup":2, "Rate":1, "RewardType":3, "RewardCount_Min":4, "RewardCount_Max":4},
        {"id":3, "Group":1, "BundleGroup":9, "Rate":5, "RewardType":1, "RewardParam":10, "RewardCount_Min":1, "RewardCount_Max":3},
        {"id":4, "Group":1, "BundleGroup":3, "Rate":0, "RewardType":3},
        {"id":5, "Group":2, "BundleGroup":4, "Rate":1, "RewardType":3}])");
    std::set<int> amounts;
    // Fifty draws make it very unlikely that one of the possible amounts never turns up.
    for (int i = 0; i < 50; ++i) {
        const std::vector<ItemFormFillInfo> rewards = GachaRewardData::GetGachaResultList(1);
        ASSERT_EQ(rewards.size(), 2U);
        EXPECT_EQ(rewards[0].Id, static_cast<int>(E_StackableItemType::Stackable_Wood));
        EXPECT_EQ(rewards[1], ItemFormFillInfo::CreateFillInfo_EXP(4));
        amounts.insert(rewards[0].Amount);
    }
    // The upper bound is exclusive, so 1 to 3 gives 1 or 2; equal bounds, as in 4 to 4, still give
    // 4.
    EXPECT_THAT(amounts, ElementsAre(1, 2));
    EXPECT_THAT(GachaRewardData::GetGachaResultList(3), IsEmpty());
}

TEST(StaticsHelper, FollowsTheExperienceCurve) {
    DataBase::Parse<LevelUpData_Exp>(
        R"([{"id":""}, {"id":1}, {"id":2, "RequireExp_Acc":100}, {"id":3, "RequireExp_Acc":250}])");
    const LogCapture log;
    EXPECT_EQ(StaticsHelper::PlayerMaxLevel(), 3);
    EXPECT_EQ(StaticsHelper::PlayerMaxExp_Acc(), 250);
    // The step from level 2 to 3 is the difference of the accumulated values, 250 - 100 = 150.
    EXPECT_EQ(StaticsHelper::GetTotalRequireExp_CurLevel(2), 150);
    // The top level has no next row, so the step is 999999. This call and the one for the absent
    // level 4 log one error between them.
    EXPECT_EQ(StaticsHelper::GetTotalRequireExp_CurLevel(3), 999999);
    EXPECT_EQ(StaticsHelper::GetTotalRequireExp_Acc(4), 999999);
    EXPECT_THAT(log.errors, ElementsAre("데이터가 없습니다! : 4 (LevelUpData_Exp)"));
}

TEST(StaticsHelper, FindsCostsOrSaysWhatIsMissing) {
    DataBase::Parse<AllySlotUnlockCostData>(R"([{"id":""}, {"id":1, "RequireType":10, "RequireCost":30}])");
    DataBase::Parse<AbilityLevelUpCostInfo>(
        R"([{"id":""}, {"id":1, "AbilityType":1, "CurLevel":1}, {"id":2, "AbilityType":1, "CurLevel":2}])");
    DataBase::Parse<UpgradeData>(R"([{"id":""}, {"id":8, "Group":1, "CurLevel":2}])");
    DataBase::Parse<RemoteConfig>(R"([{"key":""}, {"key":"Enemy_RetreatDistance", "value":"7.5"}])");
    // Has to follow the Parse, so that the row of group 1, level 2 is there to be found by the
    // pair.
    UpgradeData::PreloadDataIndex();
    const LogCapture log;

    std::pair<int, int> price;
    // Slots count from 0 and ids from 1, so slot 0 reads the row with id 1.
    StaticsHelper::GetAllySlot_PurchaseCost(0, price.first, price.second);
    EXPECT_EQ(price, std::pair(10, 30));
    // The table is empty, and both outputs are overwritten, so the 10 and 30 of the previous call
    // do not linger.
    StaticsHelper::GetChestSlot_PurchaseCost(0, price.first, price.second);
    EXPECT_EQ(price, std::pair(-1, 999999));
    EXPECT_EQ(StaticsHelper::GetAbilityLevelUpCostData(E_AbilityType::Power, 2)->id, 2);
    EXPECT_EQ(StaticsHelper::GetAbilityLevelUpCostData(E_AbilityType::Power, 3), nullptr);
    EXPECT_EQ(UpgradeData::Get(1, 2)->id, 8);
    EXPECT_EQ(UpgradeData::Get(1, 3), nullptr);
    EXPECT_EQ(RemoteConfig::GetFloat(RemoteConfig::Enemy_RetreatDistance), 7.5f);
    // A key without a row gives 0 and, unlike the other failed lookups here, adds no error to the
    // log.
    EXPECT_EQ(RemoteConfig::GetInt(RemoteConfig::Enemy_CapturableNum), 0);
    EXPECT_THAT(log.errors, ElementsAre("데이터가 없습니다! : 0 (ChestSlotUnlockCostData)",
                                        "데이터가 없습니다! : type=Power, level=3 (AbilityLevelUpCostInfo)",
                                        testing::EndsWith("groupID=1, Level=3")));
}

} // namespace
} // namespace Halvora::Statics
