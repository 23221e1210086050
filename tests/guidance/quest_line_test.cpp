#include "guidance/tutorial/on_boarding_field_arrow.h"
#include "guidance/tutorial/on_boarding_ui_arrow.h"

#include "characters/enemies/enemy_spawn_group.h"
#include "common/account/user_data_manager.h"
#include "guided_game.h"
#include "statics/data_base.h"
#include "statics/records/enemy_data.h"

namespace Tavrel {
namespace {

using namespace Halvora::Statics;

// The shipped quests, with their conditions reported instead of played.
class QuestLine : public Testing::GuidedGame {
protected:
    template <class Arrow>
    static bool HasArrowFor(E_TutoProgress step) {
        for (const GameObject* root : Scene::Roots())
            for (const Arrow* arrow : root->GetComponentsInChildren<Arrow>(true))
                if (arrow->TargetProgress() == step)
                    return true;
        return false;
    }

    static void ExpectArrow() {
        EXPECT_TRUE(HasArrowFor<OnBoardingFieldArrow>(Step()) || HasArrowFor<OnBoardingUIArrow>(Step()))
            << EnumName(Step());
    }

    // Gains no experience but the rewards and the knock-outs that the quests ask for. Gives the last quest's row.
    const QuestData* PlayChain(int head) {
        const QuestData* last = nullptr;
        for (auto quest = QuestManager::GetActiveQuestInstance(head); quest;
             quest = QuestManager::GetActiveQuestInstance(quest->NextID())) {
            SCOPED_TRACE(quest->Title());
            ExpectArrow();
            if (quest->IsAboutMonster())
                KnockOut(*DataBase::Get<EnemyData>(quest->Condition_Param()), quest->Condition_Count());
            Count(quest->Condition_Type(), quest->Condition_Count(), quest->Condition_Param());
            ExpectArrow();
            EXPECT_THAT(quest->GetDescText_FilledWithConditions(), testing::Not(testing::HasSubstr("{")));
            EXPECT_TRUE(QuestManager::TryCompleteQuest(quest, {}));
            engine.RunFrames(1);
            last = &quest->Data();
        }
        return last;
    }

    static void KnockOut(const EnemyData& monster, int count) {
        EXPECT_TRUE(WorldManager::FindEnemySpawnGroup(monster.id));
        EXPECT_LE(monster.ThemeId, WorldManager::UnlockedStage()) << "its gate is still shut";
        UserDataManager::AddExp(monster.DropAccountExpAmount * count);
    }
};

TEST_F(QuestLine, LeadsThroughEveryStageToTheLastBoss) {
    const QuestData* last = PlayChain(QuestManager::FIRST_QUEST);
    EXPECT_EQ(DataBase::Get<EnemyData>(last->Condition_Param)->key, EnemyData::CH5_Devil_Boss);
    EXPECT_EQ(Step(), E_TutoProgress::EggHatched);
    EXPECT_EQ(UserDataManager::PowerStoneCount(), 5);

    using enum E_NpcType;
    for (const E_NpcType giver : {Farmer, Trader, Gravekeeper, Soldier, Smith}) {
        const auto chain = QuestManager::GetNpcQuestList(giver).value();
        ASSERT_TRUE(QuestManager::ReceiveQuest(chain.front()));
        EXPECT_EQ(PlayChain(chain.front())->Next_Id, QuestManager::NO_QUEST);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

} // namespace
} // namespace Tavrel
