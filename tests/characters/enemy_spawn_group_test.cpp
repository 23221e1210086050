/*
 * Checks how spawn groups refill after knock-outs, absences, quest events and bad stored data, by
 * counting the monsters that each group holds afterwards. Time is moved in two ways: by running
 * the engine for a number of seconds, or by giving the wall clock another source. Tests of an
 * absence write a count and a time stamp into a live group and then start a copy under the same
 * name, which takes up that state as it starts.
 */
#include "common/pools/enemy_pool.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "guidance/quests/quest_manager.h"
#include "statics/data_base.h"
#include "statics/records/quest_data.h"
#include "statics/statics_helper.h"
#include "support/monster_field.h"

namespace Tavrel {
namespace {

class SpawnGroupTest : public Testing::MonsterField {
protected:
    static constexpr std::string_view LAMBS = "CH_Spawn_Lamb_1";

    // A second group on the same status, as the next launch would make it.
    EnemySpawnGroup& StartCopyOfLambs(std::string_view name) {
        const GameObject& groups = *Templates::Load("World/SpawnGroups");
        GameObject& copy = Instantiate(*groups.Find(LAMBS));
        // The name has to be set before the frames run, because the group finds its row and its
        // status by it: the same template under an unknown name starts without a row.
        copy.SetName(std::string(name));
        engine.RunFrames(2);
        return *copy.GetComponent<EnemySpawnGroup>();
    }
};

TEST_F(SpawnGroupTest, EveryGroupFillsAtOnceAndEveryMonsterHasOne) {
    for (const auto* row : Halvora::Statics::StaticsHelper::GetAllEnemySpawnGroupData())
        EXPECT_FALSE(Group(row->key).Members().empty()) << row->key;
    for (const auto* row : Halvora::Statics::StaticsHelper::GetAllEnemyData())
        EXPECT_NE(WorldManager::FindEnemySpawnGroup(row->id), nullptr) << row->key;
}

// With a cool-down of C, the knock-outs fall at 0 and C/2, and the looks at C - 0.2, C + 0.2 and
// 2C + 0.2. One monster is back by the second look, so the later knock-out did not restart the
// wait.
TEST_F(SpawnGroupTest, OnlyTheFirstKnockOutInAFullGroupStartsTheCoolDown) {
    EnemySpawnGroup& group = Group(LAMBS);
    const int full = group.EnemyCount();
    const float coolDown = group.RespawnCoolTime();
    KnockOut(*group.Members().front());
    engine.RunSeconds(coolDown / 2);
    KnockOut(*group.Members().front());

    for (const auto& [seconds, missing] : {std::pair{coolDown / 2 - 0.2F, 2}, {0.4F, 1}, {coolDown, 0}}) {
        engine.RunSeconds(seconds);
        EXPECT_EQ(group.EnemyCount(), full - missing);
    }
}

TEST_F(SpawnGroupTest, AnAbsenceIsMadeUpForWithSpawnsStampedWhenTheyWereDue) {
    EnemySpawnGroup& stored = Group(LAMBS);
    // With a cool-down of C the absence is 2.5 C, so spawns were due at C and 2C: the one stored
    // monster becomes three. The stamp must end at 2C rather than at the present, or the half
    // cool-down already waited would be lost.
    const std::int64_t left = WallClock::AddSeconds(WallClock::NowTicks(), -2.5 * stored.RespawnCoolTime());
    stored.SetEnemyCount(1);
    stored.SetLastRespawnedTimeTick(left);

    const EnemySpawnGroup& group = StartCopyOfLambs(LAMBS);
    EXPECT_EQ(group.Members().size(), 3U);
    EXPECT_EQ(group.LastRespawnedTimeTick(), WallClock::AddSeconds(left, 2 * group.RespawnCoolTime()));
}

TEST_F(SpawnGroupTest, ASpawnThatFallsDueDuringTheCheckIsNotLost) {
    EnemySpawnGroup& group = Group(LAMBS);
    const int full = group.EnemyCount();
    KnockOut(*group.Members().front());
    const std::int64_t due = WallClock::AddSeconds(group.LastRespawnedTimeTick(), group.RespawnCoolTime());
    // Each reading moves the clock on by two ticks: the first gives due - 1, the second due + 1. A
    // check that reads the clock twice thus sees the spawn as not yet due and then as overdue, and
    // must still make it.
    WallClock::SetSource([now = due - 3]() mutable { return now += 2; });
    group.TryCreateEnemy();
    engine.RunFrames(2);
    EXPECT_EQ(group.EnemyCount(), full);
}

TEST_F(SpawnGroupTest, AMainQuestForItsMonsterBringsOneBackEarly) {
    const auto quests = Halvora::Statics::DataBase::GetValues<Halvora::Statics::QuestData>();
    const auto hunt = std::ranges::find_if(quests, [](const auto* quest) {
        return quest->Quest_Type_Enum == E_QuestType::Main &&
               quest->Condition_Type_Enum == E_GlobalEventType::Kill_SpecificEnemy;
    });
    ASSERT_NE(hunt, quests.end());
    // No null check is needed here, since the first test expects a group for the id of every
    // monster row.
    EnemySpawnGroup& group = *WorldManager::FindEnemySpawnGroup((*hunt)->Condition_Param);
    const int full = group.EnemyCount();
    KnockOut(*group.Members().front());
    QuestManager::ReceiveQuest((*hunt)->id);
    // No frame has run since the knock-out, so the monster can only have come from the quest.
    EXPECT_EQ(group.EnemyCount(), full);
}

TEST_F(SpawnGroupTest, AMainQuestAfterTimeAwayLeavesTheGroupToCatchUpAtOnce) {
    const auto quests = Halvora::Statics::DataBase::GetValues<Halvora::Statics::QuestData>();
    const auto catching = std::ranges::find_if(quests, [](const auto* quest) {
        return quest->Quest_Type_Enum == E_QuestType::Main && quest->Condition_Type_Enum == E_GlobalEventType::Ally_Get;
    });
    ASSERT_NE(catching, quests.end());
    EnemySpawnGroup& group = *WorldManager::FindEnemySpawnGroup((*catching)->Condition_Param);
    const int full = group.EnemyCount();
    ASSERT_GE(full, 2);
    KnockOut(*group.Members().front());
    KnockOut(*group.Members().front());

    // Both places fell due while the game was away, and nothing has looked at the clock since.
    const std::int64_t later = WallClock::AddSeconds(WallClock::NowTicks(), 2.5 * group.RespawnCoolTime());
    WallClock::SetSource([later] { return later; });
    QuestManager::ReceiveQuest((*catching)->id);
    EXPECT_EQ(group.EnemyCount(), full - 1);
    engine.RunFrames(2);
    EXPECT_EQ(group.EnemyCount(), full);
}

TEST_F(SpawnGroupTest, ASwitchedOffGroupCatchesUpOnlyWhenTheGameIsPaused) {
    EnemySpawnGroup& group = Group(LAMBS);
    const int full = group.EnemyCount();
    // A disabled group gets no updates, so the full cool-down passes unnoticed. The pause handler
    // is called directly and catches up only when told that a pause begins, not when one ends.
    group.SetIsEnabled(false);
    KnockOut(*group.Members().front());
    engine.RunSeconds(group.RespawnCoolTime() + 1);
    group.OnApplicationPause(false);
    EXPECT_EQ(group.EnemyCount(), full - 1);
    group.OnApplicationPause(true);
    EXPECT_EQ(group.EnemyCount(), full);
}

TEST_F(SpawnGroupTest, AStoredCountIsBounded) {
    EnemySpawnGroup& stored = Group(LAMBS);
    // The expected full count is read once, before the loop overwrites the stored one. Stamping
    // the present time leaves no absence to make up for, so -5 stays at 0 instead of growing.
    for (const auto& [count, expected] : {std::pair{1'000'000, stored.EnemyCount()}, {-5, 0}}) {
        stored.SetEnemyCount(count);
        stored.SetLastRespawnedTimeTick(WallClock::NowTicks());
        const EnemySpawnGroup& group = StartCopyOfLambs(LAMBS);
        EXPECT_EQ(group.EnemyCount(), expected);
        EXPECT_EQ(std::ssize(group.Members()), expected);
    }
}

TEST_F(SpawnGroupTest, WithoutARowOrAPoolAGroupComplainsAndStaysInert) {
    // Errors are counted again after the start: the group has to complain there, and then add
    // nothing to the log during a pause and a second of updates.
    const auto expectInert = [&](std::string_view name) {
        const int errorsBefore = Log::ErrorCount();
        EnemySpawnGroup& group = StartCopyOfLambs(name);
        const int errors = Log::ErrorCount();
        EXPECT_GT(errors, errorsBefore);
        group.OnApplicationPause(true);
        engine.RunSeconds(1);
        EXPECT_TRUE(group.Members().empty());
        EXPECT_EQ(Log::ErrorCount(), errors);
    };
    expectInert("Nameless");
    // The pool goes only after the nameless case, so that the first group fails for want of a row
    // and the second, which has one, for want of a pool.
    EnemyPool::ReleasePool();
    expectInert(LAMBS);
}

TEST_F(SpawnGroupTest, AnEliteGroupCountsDownUntilItIsFullAgain) {
    EnemySpawnGroup& group = Group("CH1_Spawn_Slime_Elite");
    const Text& countdown = *group.GetGameObject().Find("Countdown")->GetComponent<Text>();
    KnockOut(*group.Members().front());
    // This leaves 65.4 seconds, shown as 1 minute and 5 seconds; the odd 0.4 keeps the reading
    // clear of the moment when the number changes. The 66 seconds that follow run past the end.
    engine.RunSeconds(group.RespawnCoolTime() - 65.4);
    EXPECT_TRUE(countdown.IsObjectActive());
    EXPECT_EQ(countdown.GetText(), "NEXT ELITE:\n01 : 05");
    engine.RunSeconds(66);
    EXPECT_FALSE(countdown.IsObjectActive());
    EXPECT_EQ(group.EnemyCount(), 1);
}

} // namespace
} // namespace Tavrel
