/*
 * Drives the UI with a simulated pointer and checks which widgets answer. ShowWired puts widgets
 * under a "View" object whose PointerProbe appends to the shared list heard, so the order of
 * callbacks can be compared afterwards. Reachable asks UiSystem which buttons a pointer could hit,
 * which covers masks, overlapping graphics and canvas order. The list tests share ShowList and
 * work out row positions from the screen centre.
 */
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using Testing::IsNear;
using Names = std::vector<std::string>;

constexpr Vec2 CENTER{270, 480};

// Global because the probes are created from JSON and cloned, so a test has no instance to read
// from. It outlives a test: ShowWired clears it, and a test that uses Show directly must do so
// itself.
Names heard;

class PointerProbe : public Component {
    DECLARE_COMPONENT(PointerProbe, Component)

public:
    void Clicked(Button* button) { heard.push_back(button->GetGameObject().Name()); }
    void Note(std::string text) { heard.push_back(std::move(text)); }
};
DEFINE_COMPONENT(PointerProbe, Clicked, Note)

class UiPointer : public Testing::UiTest {
protected:
    void ShowWired(const std::string& widgets) {
        heard.clear();
        Show(R"({"name": "View", "components": {"PointerProbe": {}, "CanvasGroup": {}}, "children": [)" + widgets +
             "]}");
    }

    // The click names a method but no target; the probe that receives it sits on the enclosing
    // View. The rect argument is raw JSON spliced between braces.
    static std::string ButtonNamed(const std::string& name, const std::string& rect = R"("_size": 100)") {
        return R"({"name": ")" + name + R"(", "components": {"RectTransform": {)" + rect +
               R"(}, "Button": {"_onClick": "Clicked"}}})";
    }

    // Five rows of 100 in a window of 200, centred on the screen.
    void ShowList() {
        // The window covers y 380 to 580, so at the top Row0 fills 480 to 580 and Row1 380 to 480.
        // The content is 500 high, which leaves 300 to scroll.
        std::string rows = ButtonNamed("Row0");
        for (int i = 1; i < 5; ++i)
            rows += "," + ButtonNamed("Row" + std::to_string(i));
        ShowWired(
            R"({"name": "List", "components": {"RectTransform": {"_size": 200}, "RectMask": {}, "ScrollView": {"_content": "Items"}},
            "children": [{"name": "Items", "components": {"RectTransform": {"_anchor": "TopStretch"}, "VerticalLayoutGroup": {},
                          "ContentSizeFitter": {"_vertical": true}}, "children": [)" +
            rows + "]}]}");
    }

    static Names Reachable() {
        Names names;
        for (const ReachableButton& button : UiSystem::ReachableButtons())
            names.push_back(button.object->Name());
        return names;
    }
};

TEST_F(UiPointer, AClickNeedsPressAndReleaseOnTheSameLiveButton) {
    ShowWired(ButtonNamed("Ok"));
    engine.Tap(CENTER);
    EXPECT_EQ(std::exchange(heard, {}), Names{"Ok"});

    // Each attempt below breaks one condition and restores it before the next, so a click that
    // gets through points to a single cause.
    Press(CENTER);
    Move({10, 10});
    Release();
    Press({10, 10});
    Move(CENTER);
    Release();
    Get<Button>("Ok").SetInteractable(false);
    engine.Tap(CENTER);
    Get<Button>("Ok").SetInteractable(true);
    Get<CanvasGroup>("View").SetInteractable(false);
    engine.Tap(CENTER);
    Get<CanvasGroup>("View").SetInteractable(true);
    Press(CENTER);
    Destroy(&Object("Ok"));
    // The frame lets the destruction take effect while the pointer is still down.
    engine.RunFrames(1);
    Release();
    EXPECT_EQ(heard, Names{});
}

TEST_F(UiPointer, TheReleaseReachesThePressedWidgetWhenItIsHiddenOrThePauseComes) {
    ShowWired(R"({"name": "Pad", "components": {"PointerTrigger": {"_onPointerDown": {"method": "Note", "text": "down"},
                  "_onPointerUp": {"method": "Note", "target": "View", "text": "up"}}}})");
    Press(CENTER);
    // The finger is never lifted here, so the first "up" has to come from the pause itself.
    engine.Runtime().SetPaused(true);
    engine.Runtime().SetPaused(false);
    engine.RunFrames(1);
    Press(CENTER);
    Object("Pad").SetActive(false);
    Move({-50, -50});
    Release();
    EXPECT_EQ(heard, (Names{"down", "up", "down", "up"}));
}

TEST_F(UiPointer, ACloneCallsItsOwnTargetAndAMissingMethodIsReported) {
    Show(R"({"name": "Row", "active": false, "components": {"PointerProbe": {}}, "children": [
              {"name": "Switch", "components": {"Toggle": {"_onValueChanged": {"method": "Clicked", "target": "Row"}, "_onClick": "Nothing"}}}]})");
    GameObject& clone = Instantiate(Object("Row"), &canvas->GetTransform());
    clone.SetActive(true);
    // With the original gone, the callback can only be heard if the clone's "Row" target was
    // redirected to the clone.
    Destroy(&Object("Row"));
    engine.RunFrames(1);
    heard.clear();
    engine.Tap(CENTER);
    EXPECT_TRUE(Get<Toggle>("Switch").IsOn());
    EXPECT_EQ(heard, Names{"Switch"});
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1U);
}

TEST_F(UiPointer, OnlyWhatIsInFrontIsReachable) {
    ShowWired(ButtonNamed("Back", R"("_anchor": "Stretch")") + "," + ButtonNamed("Buried") + R"(,
        {"components": {"RectTransform": {"_size": 400}, "Image": {"_raycastTarget": true}}},)" +
              ButtonNamed("Front", R"("_size": 64, "_position": [0, 100])") + R"(, {"components": {"Image": {}}})");
    ASSERT_EQ(Reachable(), (Names{"Back", "Front"}));
    // Back is covered at its own centre by the 400 wide panel, so its reported point must lie
    // outside that panel for the tap to land.
    for (const ReachableButton& button : UiSystem::ReachableButtons())
        engine.Tap(button.point);
    EXPECT_EQ(heard, (Names{"Back", "Front"}));

    // Held before the second ShowWired because the older canvas has to be raised above the newer
    // one later.
    auto& first = *canvas->GetComponent<Canvas>();
    ShowWired(ButtonNamed("Overlay", R"("_anchor": "Stretch")"));
    EXPECT_EQ(Reachable(), Names{"Overlay"});
    Get<CanvasGroup>("View").SetBlocksRaycasts(false);
    EXPECT_EQ(Reachable(), (Names{"Back", "Front"}));
    Get<CanvasGroup>("View").SetBlocksRaycasts(true);
    first.SetSortingOrder(1);
    EXPECT_EQ(Reachable(), (Names{"Back", "Front"}));
}

TEST_F(UiPointer, AMaskHidesRowsFromThePointer) {
    ShowList();
    EXPECT_EQ(Reachable(), (Names{"Row0", "Row1"}));
    // This is y 330, below the window, where the clipped Row2 lies from 280 to 380.
    engine.Tap(CENTER - Vec2(0, 150));
    EXPECT_EQ(heard, Names{});

    Get<ScrollView>("List").SetVerticalNormalizedPosition(0.5F);
    ASSERT_EQ(Reachable(), (Names{"Row1", "Row2", "Row3"}));
    // Halfway is an offset of 150, which moves Row1 to 530 to 630; the mask cuts it at 580,
    // leaving a height of 50.
    EXPECT_TRUE(IsNear(UiSystem::ReachableButtons()[0].area, {{220, 530}, {100, 50}}));
}

TEST_F(UiPointer, DraggingAListCancelsTheClickAndAFlingCoastsToItsEnd) {
    ShowList();
    auto& list = Get<ScrollView>("List");
    // The press is on Row1, and since the content follows the finger, the release is still over
    // Row1. Only the drag itself can cancel the click.
    Press(CENTER - Vec2(0, 90));
    for (int step = 1; step <= 6; ++step)
        Move(CENTER + Vec2(step, 15 * step - 90));
    EXPECT_TRUE(IsNear(list.Content()->AnchoredPosition(), {0, 90}));
    Release();
    engine.RunSeconds(3);
    // The end is the content height less the window, 500 - 200 = 300, and the coasting must stop
    // exactly there.
    EXPECT_TRUE(IsNear(list.Content()->AnchoredPosition(), {0, 300}));
    EXPECT_EQ(list.Velocity(), Vec2(0));
    EXPECT_EQ(heard, Names{});

    engine.Tap(CENTER - Vec2(0, 50));
    EXPECT_EQ(heard, Names{"Row4"});
}

TEST_F(UiPointer, AListResistsPastItsEndAndComesBackWhenItShrinks) {
    ShowList();
    auto& list = Get<ScrollView>("List");
    Press(CENTER);
    Move(CENTER - Vec2(0, 200));
    // Dragged 200 past the top, the content may follow only part of the way, between 20 and 100.
    EXPECT_NEAR(list.Content()->AnchoredPosition().y, -60, 40);
    Release();
    engine.RunSeconds(1);
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);

    list.SetVerticalNormalizedPosition(0);
    // One row of 100 is shorter than the window, so the old offset of 300 is no longer valid and
    // the list must return to 0.
    for (const char* row : {"Row1", "Row2", "Row3", "Row4"})
        Object(row).SetActive(false);
    engine.RunSeconds(1);
    EXPECT_TRUE(IsNear(list.Content()->AnchoredPosition(), {0, 0}));
}

} // namespace
} // namespace Engine
