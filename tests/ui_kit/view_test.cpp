/*
 * Builds small views from the kit's layouts and checks that clicks reach the view's script, that
 * buttons bounce, and that lookups, mounting and generator settings answer as expected. The two
 * scripts below derive from UIBase and receive clicks through OnButtonEvent: one closes its view,
 * the other counts. Taps go through the engine to a point that UiSystem::Reach finds.
 */
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "support/ui_test.h"
#include "ui_kit/assign_helper.h"
#include "ui_kit/ui_component_util.h"
#include "ui_kit/ui_generator_settings.h"

namespace Halvora::UIv2 {
namespace {

using Views = Testing::UiTest;

class ClosingView : public UIBase {
    DECLARE_COMPONENT(ClosingView, UIBase)

public:
    void OnButtonEvent(Button* button) override {
        if (button == BTN_Close || button == BTN_BgBlack)
            SetObjectActive(false);
    }

    // The layouts below give these no value, yet the test closes the view through objects with the
    // same names, so a renamed field or object breaks it.
    Ref<Button> BTN_Close, BTN_BgBlack;
};
DEFINE_COMPONENT(ClosingView, BTN_Close, BTN_BgBlack)

TEST_F(Views, PopupsAndScreensCloseByButtonOrDimmerButNotByTheirPanel) {
    for (const std::string base : {"Popup", "Screen"}) {
        Show(R"({"name": "View", "base": "UI/Kit/)" + base + R"(", "components": {"ClosingView": {}}})");
        for (const char* name : {"BTN_Close", "BTN_BgBlack"}) {
            // The tap of the pass before closed the view, so it is opened again and given time to
            // appear.
            Object("View").SetActive(true);
            engine.RunSeconds(0.5);
            // This tap lands on the panel in the middle. Had it closed the view, the button could
            // not be reached afterwards.
            engine.Tap({270, 480});
            const auto button = UiSystem::Reach(Object(name));
            ASSERT_TRUE(button) << base << ' ' << name;
            engine.Tap(button->point);
            EXPECT_FALSE(Object("View").IsActiveSelf()) << base << ' ' << name;
        }
    }
}

class CountingView : public UIBase {
    DECLARE_COMPONENT(CountingView, UIBase)

public:
    void OnButtonEvent(Button* /*button*/) override { ++clicks; }

    int clicks = 0;
};
DEFINE_COMPONENT(CountingView)

TEST_F(Views, TheKitsButtonsBounceWhenTappedAndStillReachTheirScreen) {
    for (const std::string base : {"Button", "Button_Red", "IconButton", "CloseButton"}) {
        Show(R"({"name": "View", "components": {"CountingView": {}}, "children": [{"name": "Ok", "base": "UI/Kit/)" +
             base + R"("}]})");
        // Read anew at each call, since the bounce changes it from frame to frame.
        const auto scale = [&] { return Object("Ok").GetTransform().LocalScale().x; };
        const auto button = UiSystem::Reach(Object("Ok"));
        ASSERT_TRUE(button) << base;
        engine.Tap(button->point);
        engine.RunFrames(3);
        EXPECT_EQ(Get<CountingView>("View").clicks, 1) << base;
        EXPECT_GT(scale(), 1.1F) << base;
        engine.RunSeconds(0.3);
        EXPECT_EQ(scale(), 1) << base;
    }
}

// The bounce peaks at 2 * 1.2 = 2.4. A second click at the peak first puts the scale back to 2;
// starting from 2.4 would leave the button larger after each quick click. The later check at 12
// frames is 17 after the first click, when the first bounce alone would be over.
TEST_F(Views, AClickBounceRestartsAndEndsAtTheFirstScale) {
    Show(
        R"({"name": "Ok", "scale": 2, "components": {"Button": {"_onClick": "OnClickButton"}, "SimpleClickAnimation": {}}})");
    const auto scale = [&] { return Object("Ok").GetTransform().LocalScale().x; };
    Get<Button>("Ok").RaiseClick();
    engine.RunFrames(5);
    EXPECT_NEAR(scale(), 2.4, 0.01);
    Get<Button>("Ok").RaiseClick();
    EXPECT_EQ(scale(), 2);
    engine.RunFrames(12);
    EXPECT_GT(scale(), 2.05);
    engine.RunFrames(4);
    EXPECT_EQ(scale(), 2);
}

TEST_F(Views, LookupsByPathLogOnlyWhatIsMissing) {
    Show(R"({"name": "Row", "children": [{"name": "Icon", "components": {"Image": {}}}]})");
    EXPECT_EQ(UIComponentUtil::FindComponent<Image>(canvas.Get(), "Row/Icon"), &Get<Image>("Icon"));
    EXPECT_EQ(UIComponentUtil::FindComponent<Image>(canvas.Get(), "Row"), nullptr);
    EXPECT_EQ(UIComponentUtil::FindChild(&canvas->GetTransform(), "Icon"), nullptr);
    // Both logged lines come from this call: the null parent, then the path not found from it. A
    // missing Image on Row and an Icon that is no direct child of the canvas give null without a
    // line.
    EXPECT_EQ(UIComponentUtil::FindComponent<Image>(static_cast<Transform*>(nullptr), "Row"), nullptr);
    EXPECT_EQ(std::exchange(log.errors, {}),
              (std::vector<std::string>{
                  "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.",
                  "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: Row"}));
}

TEST_F(Views, OnlyTheMountedScriptUnmounts) {
    auto& mounted = GameObject::Create("A").AddComponent<UIBase>();
    EXPECT_TRUE(AssignHelper::MountUI(&mounted));
    // Unmounting a script that is not the mounted one must leave the mounted one in place.
    AssignHelper::UnmountUI(&GameObject::Create("B").AddComponent<UIBase>());
    EXPECT_EQ(AssignHelper::MountedScript(), &mounted);
    AssignHelper::UnmountUI(&mounted);
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);
}

TEST_F(Views, TheGeneratorSettingsLoad) {
    ASSERT_TRUE(UIGeneratorSettings::Instance());
    EXPECT_EQ(UIGeneratorSettings::Instance()->TokenDataList().at(0).ClassName, "Button");
}

} // namespace
} // namespace Halvora::UIv2
