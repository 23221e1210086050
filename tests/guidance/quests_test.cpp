/*
 * Takes quests from receipt through progress and achievement to payment and the next in their
 * chain, and checks the panels, the popup and the quest giver that show them. Progress comes from
 * reported event counts instead of play, and TryCompleteQuest or a tap claims the reward. Most
 * tests run on the small table below. The later fixtures also write save records in Prepare,
 * before the game reads them; the one for damaged records runs on the shipped quests.
 */
#include "app/file_save_util.h"
#include "common/account/user_data_manager.h"
#include "engine/ui/button.h"
#include "guidance/quests/npc.h"
#include "guidance/quests/views/quest_panel_view.h"
#include "guidance/quests/views/quest_view_manager.h"
#include "guided_game.h"

namespace Tavrel {
namespace {

using enum E_GlobalEventType;
using testing::ElementsAre;
using testing::HasSubstr;

// The farmer's chain starts at 101, the trader's at 111 and the gravekeeper's at 121.
constexpr std::string_view QUESTS = R"([{"id": "int"},
  {"id": 1, "Next_Id": -1, "Quest_Type": 1, "Condition_Type": 4, "Condition_Value": 99, "Reward_Type": 3},
  {"id": 3, "Next_Id": 7, "Quest_Type": 1, "Condition_Type": 8, "Condition_Param": 2, "Condition_Value": 5, "Desc": "{0} {1}, {0}!",
   "Reward_Type": 1, "Reward_Param": 20, "Reward_Value": 9, "CondFinishedOnboarding": "sheepkilled"},
  {"id": 7, "Next_Id": 999, "Quest_Type": 1, "Condition_Type": 2, "Condition_Value": 4, "Accumulate": true,
   "Reward_Type": 5, "Reward_Param": 1, "StartOnboarding": "PickStone", "CondFinishedOnboarding": "StonePicked"},
  {"id": 101, "Next_Id": 102, "Quest_Type": 2, "Condition_Type": 3, "Condition_Value": 1, "Reward_Type": 3, "Reward_Value": 4},
  {"id": 102, "Next_Id": -1, "Quest_Type": 2, "Condition_Type": 3, "Condition_Value": 1, "Title": "Second", "Reward_Type": 3},
  {"id": 111, "Next_Id": 112},
  {"id": 112, "Next_Id": 999},
  {"id": 121, "Next_Id": 121},
  {"id": 200, "Next_Id": -1, "Quest_Type": 3, "Condition_Type": 1, "Condition_Value": 5, "Reward_Type": 3}
])";

class Quests : public Testing::GuidedGame {
protected:
    // Replaces the shipped rows, so the ids and targets in these tests are those of QUESTS.
    void Prepare() override { engine.AddAsset("text/statics/QuestData_1.json", QUESTS); }

    // Keeps the order in which the panels stand under the HUD, so comparing the list checks their
    // order too.
    static std::vector<int> PanelIds() {
        std::vector<int> ids;
        for (const auto* panel : Hud().GetComponentsInChildren<QuestPanelView>())
            ids.push_back(panel->QuestID());
        return ids;
    }
};

TEST_F(Quests, AdvanceOnMatchingEventsAndAreAchievedOnce) {
    // These kills come before the quest is received. Its row does not accumulate, so they must not
    // count towards its target of 5.
    Count(Kill_SpecificEnemy, 4, 2);
    const auto quest = QuestManager::ReceiveQuest(3);
    int achievements = 0;
    quest->OnAchieve.Add(this, [&] { ++achievements; });
    // {0} becomes the target in both places, and {1} the name of enemy 2.
    EXPECT_EQ(quest->GetDescText_FilledWithConditions(), "5 Chicken, 5!");

    Count(Kill_SpecificEnemy, 4, 2);
    // The wrong enemy: progress stays at 4 of 5, and completion is refused.
    Count(Kill_SpecificEnemy, 1, 1);
    EXPECT_EQ(quest->Progression(), 4);
    EXPECT_FALSE(QuestManager::TryCompleteQuest(3, {}));

    // Three more take progress from 4 to 7, which is not cut back to the target of 5. The kill
    // after that no longer counts, and the achievement is raised only once.
    Count(Kill_SpecificEnemy, 3, 2);
    Count(Kill_SpecificEnemy, 1, 2);
    EXPECT_EQ(quest->Progression(), 7);
    EXPECT_EQ(achievements, 1);
    // The row spells the step in lower case, so its name is matched without regard to case.
    EXPECT_EQ(Step(), E_TutoProgress::SheepKilled);
}

TEST_F(Quests, AnAchievementIsStoredAtOnce) {
    QuestManager::ReceiveQuest(3);
    // Whatever the receipt itself stores is given time to be written first, so the 5 read below
    // comes from the achievement.
    engine.RunFrames(3);
    Count(Kill_SpecificEnemy, 5, 2);
    engine.RunFrames(3);
    EXPECT_EQ(Stored<SaveData_Quest>()->ActiveQuests.ValueOr(3), 5);
}

TEST_F(Quests, CompletingPaysOnceAndReceivesTheSuccessor) {
    // Quest 7 accumulates, so when it follows quest 3 it starts from these three builds instead of
    // 0, one short of its target.
    Count(Build, 3);
    const auto quest = QuestManager::ReceiveQuest(3);
    // A quest that is already active is not received again, nor is a completed one, as checked
    // further down.
    EXPECT_FALSE(QuestManager::ReceiveQuest(3));
    Count(Kill_SpecificEnemy, 5, 2);

    EXPECT_TRUE(QuestManager::TryCompleteQuest(quest, {}));
    // The test still holds the instance, but a second claim pays nothing: the stock is 9 and not
    // 18, and one finish is counted.
    EXPECT_FALSE(QuestManager::TryCompleteQuest(quest, {}));
    EXPECT_FALSE(QuestManager::ReceiveQuest(3));
    EXPECT_EQ(UserDataManager::GetStackableItemAmount(E_StackableItemType::Stackable_Rock), 9);
    EXPECT_EQ(GlobalEventManager::GetEventCount(Quest_Finish), 1);
    EXPECT_EQ(QuestManager::GetActiveQuestInstance(7)->Progression(), 3);
    EXPECT_EQ(Step(), E_TutoProgress::PickStone);
}

TEST_F(Quests, OneReceivedAtItsTargetIsAchievedAndMayPayAStone) {
    // The total already meets the target of 4, so quest 7 is achieved on receipt, without a
    // further event.
    Count(Build, 4);
    QuestManager::ReceiveQuest(7);
    EXPECT_EQ(Step(), E_TutoProgress::StonePicked);

    // The reward's parameter 1 picks the second stone, as they count from 0. The successor 999 has
    // no row, so only the panel of quest 1 is left.
    EXPECT_TRUE(QuestManager::TryCompleteQuest(7, {}));
    EXPECT_EQ(TextOf("MainQuestView/Bar/TMP_Text"), "1/5");
    EXPECT_TRUE(Shows("Stone_1/Shine") && Shows("Stone_1/IMG_Check"));
    EXPECT_FALSE(Shows("Stone_0/Shine") || Shows("Stone_0/IMG_Check"));
    EXPECT_THAT(PanelIds(), ElementsAre(1));
}

TEST_F(Quests, AChainEndsAtAMissingRowOrACycle) {
    EXPECT_THAT(*QuestManager::GetNpcQuestList(E_NpcType::Trader), ElementsAre(111, 112));
    EXPECT_FALSE(QuestManager::GetNpcQuestList(E_NpcType::Smith));
    // Quest 121 names itself as its successor. The walk gives up with 1002 entries and logs one
    // error; earlier lines are cleared so that only this call is judged.
    log.errors.clear();
    EXPECT_EQ(QuestManager::GetNpcQuestList(E_NpcType::Gravekeeper)->size(), 1002);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("QuestID=121")));
}

TEST_F(Quests, PanelsKeepTheOrderOfTheIdsAndAreUsedAgain) {
    // Received out of order, yet the panels stand by id. Quest 1 is there without being asked for,
    // and quest 200, of type 3, gets no panel.
    for (const int id : {101, 200, 3})
        QuestManager::ReceiveQuest(id);
    EXPECT_THAT(PanelIds(), ElementsAre(1, 3, 101));

    Count(Kill_SpecificEnemy, 5, 2);
    engine.RunSeconds(0.5);
    // The panel of quest 3. After the claim the same object must show quest 7, with its completed
    // state reset.
    auto* panel = Hud().GetComponentsInChildren<QuestPanelView>()[1];
    engine.Tap(UiSystem::Reach(panel->BTN_Complete->GetGameObject())->point);
    EXPECT_THAT(PanelIds(), ElementsAre(1, 7, 101));
    EXPECT_EQ(panel->QuestID(), 7);
    EXPECT_FALSE(panel->IsCompleted());
}

TEST_F(Quests, ThePopupSaysWhatItsRewardIs) {
    for (const int id : {3, 101})
        QuestManager::ReceiveQuest(id);
    // Quest 3 pays nine of an item and quest 101 four points of experience, each with its own
    // wording.
    for (const auto& [id, count] : {std::pair(3, "X9"), std::pair(101, "4 XP")}) {
        QuestViewManager::ShowQuestPopup(id);
        EXPECT_EQ(TextOf("QuestPopupView/TMP_RewardCount"), count) << id;
    }
}

TEST_F(Quests, AGiverHandsOutItsChainAndFollowsIt) {
    const Vec3 beside = Placed("Farmer")->GetTransform().Position() - VEC_FORWARD;
    const auto mark = [](std::string_view name) { return Placed("Farmer")->Find(name)->IsActiveSelf(); };
    EXPECT_TRUE(mark("New"));

    // Passing by, a body's width away, hands out nothing; stepping up does.
    PlaceHero(Placed("Farmer")->GetTransform().Position() + VEC_RIGHT * 1.4F);
    EXPECT_FALSE(Shows("QuestPopupView") || mark("Running"));
    PlaceHero(beside);
    EXPECT_TRUE(Shows("QuestPopupView") && mark("Running"));
    PlaceHero(VEC_ZERO);
    EXPECT_FALSE(Shows("QuestPopupView"));
    // One kill is the whole target of quest 101, and the mark changes while the hero is away.
    Count(Kill, 1);
    EXPECT_TRUE(mark("Done"));

    PlaceHero(beside);
    EXPECT_EQ(TextOf("TMP_Confirm"), "Complete");
    Tap("QuestPopupView/BTN_Confirm");
    // The claim brings quest 102 at once, so the giver goes back to Running instead of losing its
    // mark.
    EXPECT_TRUE(QuestManager::IsQuestCompleted(101) && mark("Running") && !mark("Done"));

    // The popup opens on approach, so the hero has to leave and come back to see the second quest.
    PlaceHero(VEC_ZERO);
    PlaceHero(beside);
    EXPECT_EQ(TextOf("TMP_Content_Title"), "Second");
    Count(Kill, 1);
    // Quest 102 ends the chain, so the giver has nothing left to mark.
    QuestManager::TryCompleteQuest(102, {});
    EXPECT_FALSE(mark("New") || mark("Running") || mark("Done"));
}

class StoredQuests : public Quests {
protected:
    void Prepare() override {
        Quests::Prepare();
        StoreStep(E_TutoProgress::EggHatched);
        const auto quests = Stored<SaveData_Quest>();
        // Quest 102 is stored at its target of 1 and quest 3 at 2 of 5; 555 has no row and must
        // drop out.
        quests->ActiveQuests = {{102, 1}, {555, 2}, {3, 2}};
        quests->CompletedQuests = {101};
        quests->Save();
    }
};

TEST_F(StoredQuests, ComeBackWithoutThoseThatHaveNoRow) {
    EXPECT_THAT(PanelIds(), ElementsAre(3, 102));
    EXPECT_EQ(QuestManager::GetActiveQuestInstance(3)->Progression(), 2);
    EXPECT_EQ(Placed("Farmer/Giver")->GetComponent<NPC>()->State(), NPC::E_QuestProgressState::Achieved);
}

// Stands outside real progress. The test puts the quest's own target in its place, so the cases
// need not repeat numbers from the shipped table.
constexpr int ACHIEVED = -1;

// A record that is unreadable, or names no quest that exists, costs at most the progress of the quest under way.
struct QuestRecord {
    std::string name;
    std::optional<std::string> text; // none for a game that has no quest record
    E_TutoProgress step;
    // Indices of the power stones that the stored account holds.
    std::vector<int> stones;
    int expected; // the main quest under way, or none when the line is done
    int progress; // or ACHIEVED, the quest's own target
    // Whether the log must say that the main line goes on; false where the record is taken without
    // a recovery.
    bool isRecovered = true;
};

// GoogleTest finds this through the namespace of QuestRecord, so it must stay there; a failure
// then prints the case's name instead of its raw bytes.
void PrintTo(const QuestRecord& record, std::ostream* out) {
    *out << record.name;
}

class DamagedQuestRecord : public Testing::GuidedGame, public testing::WithParamInterface<QuestRecord> {
protected:
    void Prepare() override {
        StoreStep(GetParam().step);
        const auto account = Stored<SaveData_Account>();
        for (const int stone : GetParam().stones)
            account->PowerStones[stone] = true;
        account->Save();
        // Written past the record type, so that the text may be malformed. Without a text no file
        // is written, which is a different case from an empty file.
        if (GetParam().text)
            Halvora::Core::FileSaveUtil::Save("save_quest_1", *GetParam().text);
    }
};

TEST_P(DamagedQuestRecord, LetsTheMainLineGoOn) {
    const QuestRecord& record = GetParam();
    std::vector<int> mainQuests;
    for (const auto& [id, quest] : QuestManager::ActiveQuestInstanceList())
        if (quest->Quest_Type() == E_QuestType::Main)
            mainQuests.push_back(id);
    const auto recoveries = std::ranges::count_if(
        log.errors, [](const std::string& line) { return line.find("the main line goes on") != std::string::npos; });
    EXPECT_EQ(recoveries, record.isRecovered ? 1 : 0);
    // With the line done no main quest may start again, and the checks below need one.
    if (record.expected == QuestManager::NO_QUEST) {
        EXPECT_THAT(mainQuests, testing::IsEmpty());
        return;
    }
    ASSERT_THAT(mainQuests, ElementsAre(record.expected));
    const auto quest = QuestManager::GetActiveQuestInstance(record.expected);
    const int progress = record.progress == ACHIEVED ? quest->Condition_Count() : record.progress;
    EXPECT_EQ(quest->Progression(), progress);
    // The ids of the main line rise one by one, so each lower id must count as completed even if
    // the record did not list it: unknown_ids stores an empty list and still needs 1 to 26.
    for (int earlier = QuestManager::FIRST_QUEST; earlier < record.expected; ++earlier)
        EXPECT_TRUE(QuestManager::IsQuestCompleted(earlier)) << earlier;

    // The bytes that were read are kept, and the record is whole again.
    const std::string path = Halvora::Core::FileSaveUtil::PathOf("save_quest_1").string();
    // A lost record has no bytes to keep, so it is the one recovery without a copy.
    EXPECT_EQ(std::filesystem::exists(path + ".damaged"), record.isRecovered && record.text.has_value());
    engine.RunFrames(3);
    // The fallback of -1 keeps a missing entry from passing for a progress of 0.
    if (record.isRecovered)
        EXPECT_EQ(Stored<SaveData_Quest>()->ActiveQuests.ValueOr(record.expected, -1), progress);
}

// In completed_list the active id is of no use, but the completed ids 1 to 5 are, so quest 6 comes
// next. The smallest int as progress comes back as 0 and 12 stays 12, both without a recovery.
INSTANTIATE_TEST_SUITE_P(
    Like, DamagedQuestRecord,
    testing::Values(
        // The tutorial has received quest 6.
        QuestRecord{"unreadable", R"({"act":"{\"6\":)", E_TutoProgress::KillSheep_2, {}, 6, 0},
        QuestRecord{"lost", std::nullopt, E_TutoProgress::KillSheep_2, {}, 6, 0},
        // It has achieved quest 3.
        QuestRecord{"emptied", "", E_TutoProgress::SheepKilled, {}, 3, ACHIEVED},
        // Past the tutorial, the power stones tell that quest 26 was completed.
        QuestRecord{"unknown_ids", R"({"act":"{\"7727\":2}","cmp":"[]"})", E_TutoProgress::EggHatched, {0}, 27, 0},
        QuestRecord{"completed_list", R"({"act":"{\"7740\":2}","cmp":"[1,2,3,4,5]"})", E_TutoProgress::None, {}, 6, 0},
        QuestRecord{"line_done", "", E_TutoProgress::EggHatched, {0, 1, 2, 3, 4}, QuestManager::NO_QUEST, 0, false},
        QuestRecord{"hostile_progress",
                    R"({"act":"{\"3\":-2147483648}","cmp":"[1,2]"})",
                    E_TutoProgress::KillSheep,
                    {},
                    3,
                    0,
                    false},
        // Progress past the target, as play may leave it.
        QuestRecord{
            "past_target", R"({"act":"{\"3\":12}","cmp":"[1,2]"})", E_TutoProgress::KillSheep, {}, 3, 12, false}));

} // namespace
} // namespace Tavrel
