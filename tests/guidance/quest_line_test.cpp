#include "guidance/tutorial/on_boarding_field_arrow.h"
#include "guidance/tutorial/on_boarding_ui_arrow.h"

#include "characters/enemies/enemy_spawn_group.h"
#include "common/account/user_data_manager.h"
#include "guided_game.h"
#include "statics/data_base.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/records/enemy_data.h"
#include "statics/records/quest_data.h"
#include "statics/statics_helper.h"
#include "world/buildings/smithy.h"
#include "world/places/purchase_place.h"

#include <algorithm>
#include <map>
#include <regex>
#include <utility>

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

    // The place where the building that a quest asks for is paid.
    static const PurchasePlace* PlaceToBuild(const QuestData& quest) {
        for (const GameObject* root : Scene::Roots())
            for (const BuildingBase* building : root->GetComponentsInChildren<BuildingBase>(true)) {
                const bool asked = quest.Condition_Type == static_cast<int>(E_GlobalEventType::Build_Smithy)
                                       ? dynamic_cast<const Smithy*>(building) != nullptr
                                       : building->ID() == quest.Condition_Param;
                if (asked)
                    return building->GetPurchasePlace();
            }
        return nullptr;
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

// A new player holds what the tutorial's quests give and ask to gather, less the upgrades and the buildings that they
// ask for; what is knocked out on the way stays in the bag. That is enough for each upgrade when its quest comes, and
// a building whose resource a quest has asked to gather since the last building of that kind costs no more than the
// player then holds, so that no quest sends the player back for more of what an earlier one asked to gather. A
// building that no such quest prepares has its own quest name its resource, and asks for no more than a few bagfuls
// beyond what the player holds, with the bag that the tutorial's upgrades have made.
TEST_F(QuestLine, TheTutorialPreparesEachUpgradeAndBuildingThatItAsksFor) {
    constexpr int MOST_BAGFULS = 4;
    using enum E_AbilityType;
    const std::map<std::string, E_AbilityType> upgradeAskedAt = {{"UpgradePower_1", Power},
                                                                 {"UpgradeCargo_1", Cargo},
                                                                 {"UpgradeWeaponTech_1", WeaponTech},
                                                                 {"UpgradeMonsterBall", MonsterBallCount},
                                                                 {"UpgradeHealth_1", Hp}};
    std::map<E_StackableItemType, int> held;
    std::map<E_StackableItemType, bool> gatheringAsked;
    std::map<E_AbilityType, int> levels;
    const auto pay = [&](E_StackableItemType kind, int amount, const std::string& what) {
        if (kind == E_StackableItemType::Unknown)
            return;
        EXPECT_GE(held[kind], amount) << what << " asks for " << amount << " " << EnumName(kind);
        held[kind] -= amount;
    };
    const QuestData* quest = DataBase::Get<QuestData>(QuestManager::FIRST_QUEST);
    for (; quest && !quest->CondFinishedOnboarding.empty(); quest = DataBase::Get<QuestData>(quest->Next_Id)) {
        SCOPED_TRACE(quest->Title);
        switch (static_cast<E_GlobalEventType>(quest->Condition_Type)) {
        case E_GlobalEventType::Collect_SpecificObject:
            held[static_cast<E_StackableItemType>(quest->Condition_Param)] += quest->Condition_Value;
            gatheringAsked[static_cast<E_StackableItemType>(quest->Condition_Param)] = true;
            break;
        case E_GlobalEventType::Upgrade:
            if (const auto upgrade = upgradeAskedAt.find(quest->StartOnboarding); upgrade != upgradeAskedAt.end()) {
                int& level = levels.try_emplace(upgrade->second, 1).first->second;
                const AbilityLevelUpCostInfo* row = StaticsHelper::GetAbilityLevelUpCostData(upgrade->second, level++);
                ASSERT_TRUE(row);
                pay(row->Cost1_Type_Enum, row->Cost1_Amount, quest->StartOnboarding);
                pay(row->Cost2_Type_Enum, row->Cost2_Amount, quest->StartOnboarding);
                pay(row->Cost3_Type_Enum, row->Cost3_Amount, quest->StartOnboarding);
            }
            break;
        case E_GlobalEventType::Build_SpecificBuilding:
        case E_GlobalEventType::Build_Smithy: {
            const PurchasePlace* place = PlaceToBuild(*quest);
            ASSERT_TRUE(place);
            const E_StackableItemType kind = place->NeedCostType();
            if (!std::exchange(gatheringAsked[kind], false)) {
                const std::string name = EnumName(kind);
                const std::regex resource(name.substr(name.find('_') + 1), std::regex::icase);
                EXPECT_TRUE(std::regex_search(quest->Desc, resource)) << quest->Desc;
                const AbilityLevelUpCostInfo* bag =
                    StaticsHelper::GetAbilityLevelUpCostData(Cargo, levels.try_emplace(Cargo, 1).first->second);
                ASSERT_TRUE(bag);
                EXPECT_LE(place->NeedCost() - held[kind], MOST_BAGFULS * bag->EffectAmount)
                    << quest->StartOnboarding << " asks for " << place->NeedCost() << " " << EnumName(kind)
                    << " and a bag holds " << bag->EffectAmount;
                held[kind] = std::max(held[kind], place->NeedCost());
            }
            pay(kind, place->NeedCost(), quest->StartOnboarding);
            break;
        }
        default:
            break;
        }
        if (quest->Reward_Type == static_cast<int>(E_ItemType::StackableItem))
            held[static_cast<E_StackableItemType>(quest->Reward_Param)] += quest->Reward_Value;
    }
    ASSERT_TRUE(quest) << "the tutorial's chain ends";
}

} // namespace
} // namespace Tavrel
