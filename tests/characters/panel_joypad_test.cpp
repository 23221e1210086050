/*
 * Feeds pointer events to the on-screen joypad and checks what it tells the character under its
 * control. Each gesture is queued and then followed by a frame, in which the stick turns it into
 * calls on the puppet, whose record the tests compare.
 */
#include "characters/player/panel_joypad.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "support/spawn.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Tavrel {
namespace {

// Keeps the latest call instead of moving, so a test can tell being held apart from being told to
// move.
struct Puppet : Object, IPlayableCharacter {
    void BeginControl() override { controlled = true; }
    void FinishControl() override { controlled = false; }
    void UpdateMoveFactor(float radian, float factor) override { order = {radian, factor}; }
    void FinishMoveFactor() override { order.reset(); }

    bool controlled = false;
    // Angle in radians first, then strength. Empty means that no movement is asked for, which
    // differs from an order of zero.
    std::optional<Vec2> order;
};

class Joypad : public testing::Test {
protected:
    void SetUp() override {
        // Added before the first frame runs, so that the engine finds this empty scene when it
        // starts.
        engine.AddAsset("Scenes/Loading.scene.json", R"({"children": []})");
        engine.RunFrames(1);
        stick = Testing::Spawn(R"({"components": {"Canvas": {"_sortingOrder": 9999}}, "children": [
            {"base": "UI/Joypad", "components": {"PanelJoypad": {"_conditionRadius": 15, "_limitRadius": 120}}}]})")
                    .GetComponentInChildren<PanelJoypad>();
        stick->Init();
        stick->SetTarget(&puppet);
    }

    void PressAndDrag(Vec2 offset) {
        Input::QueuePointerPress(TOUCH);
        // Press and move go into separate frames, so the stick has its centre at the touch before
        // the drag arrives.
        engine.RunFrames(1);
        Input::QueuePointerMove(TOUCH + offset);
        engine.RunFrames(1);
    }

    void Lift() {
        Input::QueuePointerRelease();
        engine.RunFrames(1);
    }

    static constexpr Vec2 TOUCH{200, 300};
    Testing::TestEngine engine;
    Ref<PanelJoypad> stick;
    Puppet puppet;
};

TEST_F(Joypad, ReportsAngleAndStrengthOutsideItsDeadZone) {
    // With radii of 15 and 120, a drag of 10 gives no order, while 15 just counts and gives 15/120
    // = 0.125. A drag of 60 gives 0.5, and 300 is capped at 1. Up is angle 0 and right is PI/2.
    const std::pair<Vec2, std::optional<Vec2>> cases[] = {
        {{10, 0}, std::nullopt}, {{0, 15}, Vec2(0, 0.125F)}, {{60, 0}, Vec2(PI / 2, 0.5F)}, {{0, 300}, Vec2(0, 1)}};
    for (const auto& [offset, order] : cases) {
        PressAndDrag(offset);
        // Control begins with the touch, even while the drag is still inside the dead zone.
        EXPECT_TRUE(puppet.controlled && stick->Alpha() == 1);
        EXPECT_EQ(puppet.order, order);
        EXPECT_LE(glm::length(stick->GetGameObject().Find("Knob")->GetComponent<RectTransform>()->AnchoredPosition()),
                  120.01F);
        Lift();
        EXPECT_TRUE(!puppet.controlled && !puppet.order && stick->Alpha() == 0);
    }
}

TEST_F(Joypad, SwitchingItOffEndsTheDrag) {
    PressAndDrag({60, 0});
    stick->SetInteractable(false);
    // The pointer is never released here, so ending control is up to the switch alone.
    engine.RunFrames(1);
    EXPECT_TRUE(!puppet.controlled && !puppet.order);
}

TEST_F(Joypad, StaysUnderTheFingerAfterTheWindowIsResized) {
    Screen::SetSize({1080, 1920});
    engine.RunFrames(1);
    PressAndDrag({120, 0});
    // A drag of 120 now gives the half strength that 60 gave before: the radii grow with the
    // window.
    EXPECT_EQ(puppet.order, Vec2(PI / 2, 0.5F));
    EXPECT_NEAR(stick->GetGameObject().Find("Base")->GetComponent<RectTransform>()->Position().x, TOUCH.x, 0.01);
}

} // namespace
} // namespace Tavrel
