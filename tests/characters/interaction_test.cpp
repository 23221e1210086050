#include "engine/scene/scene.h"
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

// A tree that grows back while the hero fights beside it is chopped again once the fight is over.
TEST_F(Interactions, AHarvestableThatRegrowsDuringAFightIsWorkedAfterIt) {
    const Vec3 glade{1.5F, 0, 1.5F};
    HarvestableObject* tree = nullptr;
    const auto from = [&](const HarvestableObject* one) {
        return glm::distance(one->GetTransform().Position(), glade);
    };
    for (HarvestableObject* one : Engine::Scene::FindComponents<HarvestableObject>())
        if (!tree || from(one) < from(tree))
            tree = one;
    ASSERT_TRUE(tree);
    const Vec3 at = tree->GetTransform().Position();
    PlaceHero(at + Normalized(glade - at) * 1.1F);
    ASSERT_TRUE(engine.RunUntil([&] { return tree->Hp() == 0; }));

    Hero().SetInBattle(true);
    ASSERT_TRUE(engine.RunUntil([&] { return tree->Hp() > 0; }, 20));
    engine.RunFrames(2);
    Hero().SetInBattle(false);
    engine.RunFrames(2);

    EXPECT_EQ(Hero().CurrentState(), E_UnitState::AxeChopping);
}

} // namespace
} // namespace Tavrel
