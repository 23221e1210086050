#include "engine/scene/scene.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/quests/views/quest_view_manager.h"
#include "support/booted_game.h"
#include "world/places/harvestable_object.h"

namespace Tavrel {
namespace {

using Interactions = Testing::BootedGame;

TEST_F(Interactions, APlaceThatVanishesUnderTheHeroDoesNotStopAllLaterWork) {
    GameObject& vanishing = GameObject::Create("Greeting");
    Hero().EnterInteractionPlace(E_InteractionType::None, &vanishing.GetTransform(), false);
    Hero().EnterInteractionPlace(E_InteractionType::AxeChopping, &GameObject::Create("Tree").GetTransform(), false);

    Destroy(&vanishing);
    engine.RunFrames(3);

    EXPECT_EQ(Hero().CurrentState(), E_UnitState::AxeChopping);
}

class Harvesting : public Interactions {
protected:
    // Puts the hero to work at the tree nearest the first clearing, and gives that tree.
    HarvestableObject& StandByATree() {
        const Vec3 glade{1.5F, 0, 1.5F};
        const auto from = [&](const HarvestableObject* one) {
            return glm::distance(one->GetTransform().Position(), glade);
        };
        HarvestableObject* tree = nullptr;
        for (HarvestableObject* one : Engine::Scene::FindComponents<HarvestableObject>())
            if (!tree || from(one) < from(tree))
                tree = one;
        if (!tree)
            throw std::runtime_error("the scene has no tree");
        const Vec3 at = tree->GetTransform().Position();
        PlaceHero(at + Normalized(glade - at) * 1.1F);
        return *tree;
    }
};

// The popup opens under the work and closes over it: the tree is felled all the same.
TEST_F(Harvesting, GoesOnThroughAPopupThatOpensAndCloses) {
    HarvestableObject& tree = StandByATree();
    ASSERT_TRUE(engine.RunUntil([&] { return Hero().CurrentState() == E_UnitState::AxeChopping; }));
    QuestViewManager::ShowQuestPopup(QuestManager::FIRST_QUEST);
    engine.RunSeconds(0.5);
    QuestViewManager::HideQuestPopup();

    EXPECT_TRUE(engine.RunUntil([&] { return tree.Hp() == 0; }, 5));
}

// A tree that grows back while the hero fights beside it is chopped again once the fight is over.
TEST_F(Harvesting, TakesUpATreeThatGrewBackDuringAFight) {
    HarvestableObject& tree = StandByATree();
    ASSERT_TRUE(engine.RunUntil([&] { return tree.Hp() == 0; }));

    Hero().SetInBattle(true);
    ASSERT_TRUE(engine.RunUntil([&] { return tree.Hp() > 0; }, 20));
    engine.RunFrames(2);
    Hero().SetInBattle(false);
    engine.RunFrames(2);

    EXPECT_EQ(Hero().CurrentState(), E_UnitState::AxeChopping);
}

} // namespace
} // namespace Tavrel
