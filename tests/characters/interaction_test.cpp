#include "support/booted_game.h"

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

} // namespace
} // namespace Tavrel
