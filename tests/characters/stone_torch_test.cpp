/*
 * Runs a booted game and reads results off the live scene: kills fill a StoneTorch, which lights,
 * unlocks what it holds and spills rewards. The same game also exercises a springy plant and the
 * torch's sign at the screen's side and under the HUD, while the radial mask test needs only a
 * bare engine. Effects take time to play out, so checks usually follow a set run of frames or
 * seconds.
 */
#include "characters/purifying/stone_torch.h"

#include "characters/enemies/enemy.h"
#include "characters/enemies/enemy_spawn_group.h"
#include "characters/purifying/purify_light.h"
#include "characters/purifying/radial_mask_registry.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/booted_game.h"
#include "support/spawn.h"
#include "ui_kit/widgets/hud_cover.h"
#include "world/buildings/bon_fire.h"
#include "world/items/stackable_item.h"
#include "world/places/harvestable_object.h"

namespace Tavrel {
namespace {

using Purifying = Testing::BootedGame;

// Writes a field by name through the component's reflected type. T is deduced from the argument,
// so callers spell out the field's type, such as a vector of Ref, and the name must exist on the
// component.
template <class T>
void SetField(Component& component, std::string_view name, T value) {
    *component.GetComponentType().FindField(name)->In<T>(component) = std::move(value);
}

TEST_F(Purifying, LightsWithTheLastStoneAndKeepsTheHerosLampLit) {
    GameObject& object = *Scene::Find("Torch_Meadow");
    auto& torch = *object.GetComponent<StoneTorch>();
    auto& light = *object.GetComponentInChildren<PurifyLight>(true);
    auto& group = *Scene::Find("CH_Spawn_Fox_2")->GetComponent<EnemySpawnGroup>();

    torch.AddKillCount(7);
    // Seven counted kills and this one raised by the group make eight, so the torch must be
    // listening to the group and not only to AddKillCount.
    group.OnEnemyDead.Raise(*group.Members().front());
    EXPECT_FALSE(light.IsObjectActive()) << "the stone is still in the air";
    engine.RunSeconds(0.5);
    EXPECT_EQ(torch.CurKillCount(), 8);
    EXPECT_FALSE(group.IsEnabled());
    EXPECT_GT(light.CurRadius(), 0);
    EXPECT_LT(light.CurRadius(), light.Radius());

    engine.RunSeconds(2);
    EXPECT_EQ(light.CurRadius(), light.Radius());
    EXPECT_EQ(object.Find("Vines")->GetComponent<MeshRenderer>()->cutoff, 1);

    PlaceHero(object.GetTransform().Position() - VEC_FORWARD * 2.0F);
    EXPECT_EQ(Hero().LampLight()->SourceLightEnterCount(), 1);
    // Zeroed while the hero still stands in the light, so that leaving would show -1 if the count
    // could drop below zero.
    Hero().LampLight()->SetSourceLightEnterCount(0);
    PlaceHero(VEC_ZERO);
    EXPECT_EQ(Hero().LampLight()->SourceLightEnterCount(), 0);
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

TEST_F(Purifying, UnlocksWhatItHoldsAndSpillsEqualPieces) {
    // Pieces are equal and hold at least one each: 10 over 3 gives 3, 3, 3 and drops the
    // remainder, 2 over 4 gives four ones although that makes more than 2, and zero pieces spill
    // nothing.
    const struct {
        int amount, pieces;
        std::vector<int> expected;
    } rewards[] = {{10, 3, {3, 3, 3}}, {2, 4, {1, 1, 1, 1}}, {10, 0, {}}};
    const BonFire& bonfire = *Scene::FindComponent<BonFire>();
    auto& tree = *Scene::Find("Tree_0")->GetComponent<HarvestableObject>();
    for (const auto& [amount, pieces, expected] : rewards) {
        // Turned off again each round, because the round before left it on and the final check
        // would pass by itself.
        tree.SetIsEnable(false);
        auto& torch = *Testing::Spawn(R"({"base": "World/Torch/StoneTorch"})", {9, 0, 1}).GetComponent<StoneTorch>();
        SetField(torch, "_enemySpawnGroup", Ref(Scene::FindComponent<EnemySpawnGroup>()));
        SetField(torch, "_lockBuildings", std::vector<Ref<BuildingBase>>{Scene::FindComponent<BonFire>()});
        SetField(torch, "_lockHarvestables", std::vector<Ref<HarvestableObject>>{&tree});
        SetField(torch, "_rewardAmount", amount);
        SetField(torch, "_rewardItemSpreadTimes", pieces);
        engine.RunFrames(1);
        torch.AddKillCount(99);
        // Whichever call fills the torch, the reward may spill just once, or the exact list
        // expected below would not match.
        torch.AddKillCount(1);
        engine.RunSeconds(2);

        std::vector<int> spilled;
        for (StackableItem* piece : Scene::FindComponents<StackableItem>()) {
            spilled.push_back(piece->Amount());
            // Handing pieces back keeps this round's spill out of the next round's list.
            piece->Return();
        }
        EXPECT_EQ(spilled, expected);
        EXPECT_TRUE(tree.IsEnable() && bonfire.Visible_PurchasePlace());
    }
}

TEST_F(Purifying, APlantLeansAwayFromTheHeroAndComesToRest) {
    GameObject& plant = Testing::Spawn(R"({"base": "World/Decorations/SpringyPlant"})", {0.5F, 0, 0});
    const GameObject& model = *plant.Find("Model");
    engine.RunSeconds(1);
    EXPECT_GT(model.GetTransform().Up().x, 0.2F);

    PlaceHero({4, 0, 0});
    engine.RunSeconds(4);
    EXPECT_EQ(model.GetTransform().Up(), VEC_UP);
    PlaceHero({34, 0, 5});
    EXPECT_FALSE(model.IsActiveSelf());
}

TEST_F(Purifying, ItsSignSlidesInWholeAtTheScreensSideAndFadesUnderTheHud) {
    GameObject& torch = *Scene::Find("Torch_Meadow");
    GameObject& sign = *torch.Find("Counter");
    GameObject& caption = *sign.Find("Caption");
    PlaceHero(torch.GetTransform().Position() + Vec3(0, 0, -3));
    engine.RunSeconds(1);
    const Camera& camera = *Camera::Main();
    const Vec3 right = camera.GetTransform().Right();
    const auto width = static_cast<float>(camera.PixelWidth());
    const auto onScreen = [&](Vec3 point) { return camera.WorldToScreenPoint(point).x; };
    // Projects the caption's two ends: half its local width, brought to world units by the sign's
    // scale, is laid off along the camera's right axis.
    const auto captionSides = [&] {
        const float half = RectTransform::Of(caption).LocalRect().size.x * 0.5F * sign.GetTransform().WorldScale().x;
        const Vec3 middle = caption.GetTransform().Position();
        return std::pair(onScreen(middle - right * half), onScreen(middle + right * half));
    };
    const Vec3 hangsAt = sign.GetTransform().LocalPosition();
    const auto shown = [&] { return sign.GetComponent<CanvasGroup>()->Alpha(); };
    // No frame runs inside the loop, so the camera holds still while the torch steps sideways; the
    // two frames after it let the sign respond. Callers test the point where the sign would hang,
    // because the sign itself may have slid away from it.
    const auto moveTorchUntil = [&](auto done) {
        while (!done())
            torch.GetTransform().SetPosition(torch.GetTransform().Position() + right * 0.05F);
        engine.RunFrames(2);
    };

    moveTorchUntil([&] { return onScreen(torch.GetTransform().TransformPoint(hangsAt)) > width - 20; });
    const auto [left, rightSide] = captionSides();
    EXPECT_GE(left, 0);
    EXPECT_LE(rightSide, width + 0.5F);
    EXPECT_LT(onScreen(sign.GetTransform().Position()), width - 20);

    // With its hanging point beyond the edge the sign no longer slides in: it is back at its own
    // place and hidden.
    moveTorchUntil([&] { return onScreen(torch.GetTransform().TransformPoint(hangsAt)) > width + 5; });
    EXPECT_EQ(sign.GetTransform().LocalPosition(), hangsAt);
    EXPECT_EQ(shown(), 0.0F) << "cut by the side that its torch is beyond";

    const Vec2 middle = Vec2(Screen::Size()) * 0.5F;
    const std::span<const Rect> covers = HudCover::Rects();
    ASSERT_FALSE(covers.empty());
    for (const auto& [where, expected] : {std::pair(covers.front().Center(), 0.0F), std::pair(middle, 1.0F)}) {
        torch.GetTransform().SetPosition(Testing::ShownAt(where, torch.GetTransform().Position(), hangsAt));
        engine.RunFrames(2);
        EXPECT_EQ(shown(), expected) << where.x << ", " << where.y;
    }
}

TEST(RadialMasks, ARegistryWithoutAPoolTriesItsQueueOnlyOnce) {
    Testing::LogCapture log;
    const Testing::TestEngine engine;
    auto& mask = GameObject::Create("Mask").AddComponent<RadialMask>();
    // Added before a registry exists, so the mask has to wait in the queue until TryInit.
    RadialMaskRegistry::AddMaskObject(&mask);
    GameObject::Create("Registry").AddComponent<RadialMaskRegistry>().TryInit();
    EXPECT_EQ(log.warnings.size(), 2U);
}

} // namespace
} // namespace Tavrel
