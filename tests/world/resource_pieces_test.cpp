/*
 * Boots the game and plays it through engine time to check how wood and rock move between spills,
 * cargo, stacks and the inventory counters. The tests share a pattern: they set state through the
 * static managers or helpers, let time pass with RunSeconds or RunUntil, and then read the
 * managers or the scene. Time limits are bracketed by a look shortly before the limit and another
 * shortly after it. PiecesOut and SpawnStack supply the scene queries and the stacks that several
 * tests use.
 */
#include "battle/cargo/cargo_manager.h"
#include "common/account/user_data_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/json_node.h"
#include "support/booted_game.h"
#include "support/spawn.h"
#include "world/items/stack_place.h"
#include "world/items/stackable_item.h"
#include "world/items/stackable_item_helper.h"
#include "world/items/stackable_item_hud.h"
#include "world/items/stackable_item_pool.h"
#include "world/places/harvestable_object.h"

#include <gmock/gmock.h>

namespace Tavrel {
namespace {

constexpr auto WOOD = E_StackableItemType::Stackable_Wood;
constexpr auto ROCK = E_StackableItemType::Stackable_Rock;
// Pieces and stacks put here have to stay where they are: were the hero able to eat them, the
// expiry and stack tests would count too few.
constexpr Vec3 OUT_OF_REACH{9, 0, 1};

class ResourcePieces : public Testing::BootedGame {
protected:
    // Finds what is present in the scene, which can be less than what a stack counts: the last
    // test has 5 stacked and finds 3.
    static std::vector<StackableItem*> PiecesOut() { return Scene::FindComponents<StackableItem>(); }

    // The fields are raw JSON members pasted behind "_points", after a comma, so they must not be
    // empty. Doubled braces are fmt's escape for single ones.
    static StackPlace_Base& SpawnStack(std::string_view fields) {
        auto& stack =
            *Testing::Spawn(fmt::format(R"({{"components": {{"StackPlace_Base": {{"_points": ["Point"], {}}}}},
                                                      "children": [{{"name": "Point"}}]}})",
                                        fields),
                            OUT_OF_REACH)
                 .GetComponent<StackPlace_Base>();
        // Init is called by hand, so the stack is set up before a test pushes anything.
        stack.Init();
        return stack;
    }
};

TEST_F(ResourcePieces, ASpillAddsUpLandsNearbyAndExpires) {
    // A remainder goes to the first pieces, one each: 7 over 3 gives 3, 2, 2. No piece is worth
    // nothing, so 2 over 5 gives two pieces of 1, and a zero amount or count gives none.
    const struct {
        int amount, pieceCount;
        std::vector<int> expected;
    } cases[] = {{7, 3, {3, 2, 2}}, {2, 5, {1, 1}}, {0, 3, {}}, {3, 0, {}}};
    for (const auto& [amount, pieceCount, expected] : cases) {
        StackableItemHelper::SpitOutFromHarvestableObject(WOOD, amount, pieceCount, OUT_OF_REACH, true);
        // The pieces are still there after 39.5 seconds and gone after 40.5, which puts the expiry
        // between the two. It also clears the scene for the next case, as all cases share one
        // game.
        engine.RunSeconds(39.5);
        std::vector<int> amounts;
        for (const StackableItem* piece : PiecesOut()) {
            amounts.push_back(piece->Amount());
            // Accepts distances from 0.79 to 1.51, so a piece may land neither on the source nor
            // far from it.
            EXPECT_NEAR(glm::distance(piece->GetTransform().Position(), OUT_OF_REACH), 1.15F, 0.36F);
        }
        EXPECT_THAT(amounts, testing::UnorderedElementsAreArray(expected));
        engine.RunSeconds(1);
        EXPECT_TRUE(PiecesOut().empty());
    }
}

TEST_F(ResourcePieces, AreEatenAfterASecondUntilTheCargoIsFull) {
    int refusals = 0;
    CargoManager::OnEatWhenCargoMaxed.Add(&Hero(), [&] { ++refusals; });
    const int capacity = CargoManager::MaxCargo();
    // One piece holds two more than fits, so it has to be split: the cargo takes its full capacity
    // and the piece stays with 2.
    StackableItemHelper::SpitOutFromHarvestableObject(WOOD, capacity + 2, 1, Hero().GetTransform().Position());
    engine.RunSeconds(0.9);
    EXPECT_EQ(CargoManager::CurCargo(), 0);

    engine.RunSeconds(4);
    EXPECT_EQ(CargoManager::GetStackableItemAmount(WOOD), capacity);
    ASSERT_EQ(PiecesOut().size(), 1U);
    EXPECT_EQ(PiecesOut()[0]->Amount(), 2);
    // The rest lies beside the hero for the remaining seconds, yet the refusal is announced once,
    // not on each frame.
    EXPECT_EQ(refusals, 1);
}

TEST_F(ResourcePieces, ALoadAboveTheCapacityCountsAsFull) {
    // Starts five above the capacity, so a fullness test by equality would fail here. The 3 rocks
    // must then add nothing, and the load must not be cut down to the capacity either.
    CargoManager::SetStackableItem(WOOD, CargoManager::MaxCargo() + 5);
    CargoManager::ReCalculateCurCargoAmount();
    CargoManager::AddStackableItem(ROCK, 3);
    EXPECT_TRUE(CargoManager::CheckCargoMaxed());
    EXPECT_EQ(CargoManager::CurCargo(), CargoManager::MaxCargo() + 5);
    EXPECT_TRUE(Scene::Find("IMG_MaxFilled")->IsActiveSelf());
}

TEST_F(ResourcePieces, TheComboCyclesAndEndsAfterAPause) {
    for (int pickup = 0; pickup < 19; ++pickup)
        CargoManager::AddSFXCombo();
    EXPECT_EQ(CargoManager::Combo_Pitch(), 19);
    // The twentieth pickup takes the pitch from 19 back to 10, not to 0. The combo survives 0.9
    // seconds without a pickup and is over at 1.1.
    CargoManager::AddSFXCombo();
    engine.RunSeconds(0.9);
    EXPECT_EQ(CargoManager::Combo_Pitch(), 10);
    engine.RunSeconds(0.2);
    EXPECT_EQ(CargoManager::Combo_Pitch(), 0);
}

TEST_F(ResourcePieces, TheHeroFellsATreeWhichThenGrowsBack) {
    const auto& tree = *Scene::Find("Tree_0")->GetComponent<HarvestableObject>();
    PlaceHero(tree.GetTransform().Position() - VEC_FORWARD * 1.2F);
    ASSERT_TRUE(engine.RunUntil([&] { return tree.Hp() == 0; }));
    engine.RunSeconds(2);
    // The hero may have eaten some of the wood by now, so cargo and pieces on the ground are added
    // up. The second term counts pieces, not amounts, so the sum is 4 when each one left is worth
    // 1.
    EXPECT_EQ(CargoManager::CurCargo() + std::ssize(PiecesOut()), 4);
    EXPECT_EQ(Hero().CurrentState(), E_UnitState::Idle);
    ASSERT_TRUE(engine.RunUntil([&] { return tree.Hp() > 0; }));
    EXPECT_EQ(tree.Hp(), 4);
}

TEST_F(ResourcePieces, EachKindGetsOneCounterWhichCountsUpFromZero) {
    const auto shown = [](E_StackableItemType type) {
        return StackableItemHelper::GetItemHud(type)->GetGameObject().Find("Value")->GetComponent<Text>()->GetText();
    };
    UserDataManager::AddStackableItem(WOOD, 1500);
    UserDataManager::AddStackableItem(ROCK, 3);
    // No frame has run since the rocks were added, so the counter still shows its starting value.
    // Setting the amount to 0 further down, in contrast, shows without any time passing.
    EXPECT_EQ(shown(ROCK), "0");
    engine.RunSeconds(3);
    EXPECT_EQ(shown(WOOD), "1.50K");
    EXPECT_EQ(shown(ROCK), "3");
    UserDataManager::SetStackableItem(ROCK, 0);
    EXPECT_EQ(shown(ROCK), "0");
}

TEST_F(ResourcePieces, AStackFillsItsGridAndClosesUp) {
    StackPlace_Base& stack = SpawnStack(R"("_useRowColumn": true, "_row": 2, "_column": 2)");
    stack.ImmediatePush(WOOD, 1);
    stack.ImmediatePush(ROCK, 1);
    stack.ImmediatePush(WOOD, 4);
    // Takes the rock out of the second of six places. The wood above it has to move down, which
    // leaves 5 pieces without a gap.
    stack.PopAbout(ROCK)->Return();
    EXPECT_EQ(stack.Save().Children().size(), 5U);

    // Places fill along z, then x, then upwards. With 2 by 2 to a layer, the fifth piece starts
    // the second layer at height 0.4 and is the first to be popped.
    const Vec3 fromTheTop[] = {
        {-0.2F, 0.4F, -0.2F}, {0.2F, 0, 0.2F}, {0.2F, 0, -0.2F}, {-0.2F, 0, 0.2F}, {-0.2F, 0, -0.2F}};
    for (const Vec3& expected : fromTheTop)
        EXPECT_LT(glm::distance(stack.Pop()->GetTransform().LocalPosition(), expected), 0.001F);
    EXPECT_EQ(stack.Pop(), nullptr);
}

TEST_F(ResourcePieces, AnEmptiedStackCreditsOnlyWhatItShows) {
    StackPlace_Base& stack = SpawnStack(R"("_maximumCountByPoint": 3, "_useOverStacking": true)");
    for (int pushed = 0; pushed < 5; ++pushed)
        ASSERT_TRUE(stack.TryPush(StackableItemPool::Get(WOOD)));
    // Longer than the spilled pieces of the first test last, so this also shows that stacked
    // pieces do not expire.
    engine.RunSeconds(45);
    EXPECT_EQ(stack.GetStackingCountAbout(WOOD), 5);
    EXPECT_EQ(PiecesOut().size(), 3U);

    stack.PopAll_ToInventoryPlace(&Hero().GetTransform());
    engine.RunSeconds(1);
    // Five were accepted but a point shows at most three, so 3 are credited while the count of 5
    // still drops to 0.
    EXPECT_EQ(UserDataManager::GetStackableItemAmount(WOOD), 3);
    EXPECT_EQ(stack.CurStackCount(), 0);
    EXPECT_TRUE(PiecesOut().empty());
}

} // namespace
} // namespace Tavrel
