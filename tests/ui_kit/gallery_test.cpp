/*
 * Loads the gallery scene for each test and drives its widgets, effects and overlays with
 * simulated touches, keys and time. The tests read back meshes, rectangles, callbacks and label
 * texts. Some add a small layout of their own with Show, and the overlays and the frame meter are
 * reached through static calls instead of the scene.
 */
#include "engine/platform/culture.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"
#include "ui_kit/effects/ui_particle.h"
#include "ui_kit/overlays/frame_helper.h"
#include "ui_kit/overlays/simple_loading.h"
#include "ui_kit/overlays/simple_toast_message.h"
#include "ui_kit/widgets/fast_button.h"
#include "ui_kit/widgets/snap_scroll_view.h"

namespace Halvora {
namespace {

using Testing::IsNear;
using Util::SimpleLoading;
using Util::STM::SimpleToastMessage;

// Writes numbers as another culture does for as long as it lives, then puts back the one before.
class AdoptedCulture {
public:
    AdoptedCulture(std::string decimal, std::string group)
        : _decimal(Culture::DecimalSeparator()), _group(Culture::GroupSeparator()) {
        // The initializers have read the old separators by now; adopting first would make the
        // destructor put back the new ones.
        Culture::Adopt(std::move(decimal), std::move(group));
    }
    ~AdoptedCulture() { Culture::Adopt(_decimal, _group); }
    // A copy would put the old separators back a second time, at the end of its own life.
    AdoptedCulture(const AdoptedCulture&) = delete;
    AdoptedCulture& operator=(const AdoptedCulture&) = delete;

private:
    std::string _decimal;
    std::string _group;
};

class Gallery : public Testing::UiTest {
protected:
    void SetUp() override {
        // The inset comes before the load, so that the scene is laid out with it from its first
        // frame.
        Screen::SetInsets({.top = 60});
        Scene::Load("gallery/Gallery");
        engine.RunSeconds(0.6);
        canvas = Scene::Find("Canvas");
    }
};

// The screen is 540 by 960 with 60 inset at the top, which leaves 900 for the safe area and the 60
// above it for the band. Confetti draws four vertices for each of its 48 particles, and none once
// they have died, until Replay.
TEST_F(Gallery, EffectsShapeWhatIsDrawn) {
    EXPECT_TRUE(IsNear(Get<RectTransform>("SafeArea").WorldRect(), Rect{{0, 0}, {540, 900}}));
    EXPECT_TRUE(IsNear(Get<RectTransform>("Band").WorldRect(), Rect{{0, 900}, {540, 60}}));
    EXPECT_EQ(Object("Fitted").GetTransform().LocalScale().x, 0.5F);
    EXPECT_EQ(Get<Graphic>("Blend").Mesh().Vertices()[0].color, (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(Get<Graphic>("Blend").Mesh().Vertices()[2].color, (Pixel{255, 0, 0, 255}));
    EXPECT_TRUE(IsNear(Get<Graphic>("Mirrored").Mesh().Vertices()[0].position, {50, -50}));
    EXPECT_EQ(Get<Graphic>("Confetti").Mesh().Vertices().size(), 48U * 4);
    engine.RunSeconds(2);
    EXPECT_TRUE(Get<Graphic>("Confetti").Mesh().Vertices().empty());
    Get<UI::Util::UIParticle>("Confetti").Replay();
    engine.RunFrames(2);
    EXPECT_FALSE(Get<Graphic>("Confetti").Mesh().Vertices().empty());
}

TEST_F(Gallery, ParticlesStayBehindUnlessTheirSpaceMovesToo) {
    // The dot is 10 wide and 20 tall, so its first corner is at -5, -10. It then moves 100 right:
    // a local particle goes along, a world one is left at -5 - 100 = -105, and a custom one
    // follows its space by 30, to -75.
    for (const auto& [space, left] : {std::pair{"Local", -5.0F}, {"World", -105.0F}, {"Custom", -75.0F}}) {
        Show(fmt::format(
            R"({{"name": "Space"}}, {{"name": "Dot", "components": {{"RectTransform": {{}}, "UIParticle": {{}},
            "ParticleSystem": {{"burst": 1, "size": 10, "aspect": 2, "space": "{}", "customSpace": "Space"}}}}}})",
            space));
        const auto corner = [this] { return Vec2(Get<Graphic>("Dot").Mesh().Vertices()[0].position); };
        ASSERT_EQ(Get<Graphic>("Dot").Mesh().Vertices().size(), 4U) << space;
        EXPECT_TRUE(IsNear(corner(), {-5, -10})) << space;
        Get<RectTransform>("Dot").SetAnchoredPosition({100, 0});
        Object("Space").GetTransform().SetLocalPosition({30, 0, 0});
        engine.RunFrames(1);
        EXPECT_TRUE(IsNear(corner(), {left, -10})) << space;
    }
}

TEST_F(Gallery, AFastButtonClicksOnThePressOnceAndOnlyWhileInteractable) {
    auto& button = Get<UI::FastButton>("Fast");
    int clicks = 0;
    button.OnClick().Add(&button, [&] { ++clicks; });
    // The click counts before Release, so it comes from the press itself.
    Press({70, 400});
    EXPECT_EQ(clicks, 1);
    Release();
    engine.Tap({70, 400});
    // The tap before this follows the press closely and must not count. The second's wait sets the
    // last tap apart from it, so that being not interactable is what stops that one.
    engine.RunSeconds(1);
    button.SetInteractable(false);
    engine.Tap({70, 400});
    EXPECT_EQ(clicks, 1);
}

// Three pages rest at 0, 0.5 and 1. The pointer is held still for a second before the release, so
// the view has no speed left and settles on the nearest page, 1. The jump by GoItemPos adds no
// ended event, so the count stays at 1.
TEST_F(Gallery, ADragSnapsToTheNearestPageOnce) {
    auto& pages = Get<UI::SnapScrollView>("Pages");
    pages.ResetItemNormals();
    EXPECT_EQ(pages.TotalItemCount(), 1) << "before Init the items have no width, which must not loop for ever";
    pages.Init();
    pages.ResetItemNormals();
    ASSERT_EQ(pages.TotalItemCount(), 3);
    int snaps = 0;
    pages.OnEndedScrollEvent.Add(&pages, [&] { ++snaps; });
    Press({400, 100});
    Move({200, 100});
    engine.RunSeconds(1);
    Release();
    engine.RunSeconds(2);
    EXPECT_EQ(pages.ItemIndex(), 1);
    EXPECT_NEAR(pages.HorizontalNormalizedPosition(), 0.5F, 1e-4F);
    pages.GoItemPos(2, false);
    engine.RunSeconds(1);
    EXPECT_EQ(pages.ItemIndex(), 2);
    EXPECT_NEAR(pages.HorizontalNormalizedPosition(), 1, 1e-4F);
    EXPECT_EQ(snaps, 1);
}

// The pointer travels 180, less than the 200 of the slow drag, but it is let go while moving. The
// index is still 0 at the release, and the speed then carries the view to the last page.
TEST_F(Gallery, AFlungViewCoastsAndStillEndsOnAPage) {
    auto& pages = Get<UI::SnapScrollView>("Pages");
    pages.Init();
    pages.ResetItemNormals();
    Press({400, 100});
    for (const float x : {340.0F, 280.0F, 220.0F})
        Move({x, 100});
    Release();
    EXPECT_EQ(pages.ItemIndex(), 0);
    engine.RunSeconds(3);
    EXPECT_EQ(pages.ItemIndex(), 2);
    EXPECT_NEAR(pages.HorizontalNormalizedPosition(), 1, 1e-4F);
}

// Each callback makes a new request while its overlay is still finishing the old one, and that
// request must survive. The toast that is replaced before its time never calls back.
TEST_F(Gallery, ARequestFromInsideAnOverlaysCallbackIsNotLost) {
    std::string calls;
    SimpleLoading::ShowFullOfScreen([&] { SimpleLoading::HideFullOfScreen([&] { calls += "hidden "; }); });
    SimpleToastMessage::Show("replaced", [&] { calls += "replaced "; });
    SimpleToastMessage::Show("first", [&] { SimpleToastMessage::Show("second", [&] { calls += "second"; }); });
    engine.RunSeconds(5.5);
    EXPECT_EQ(calls, "hidden second");
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
}

// No frame runs before the first comparison, so 1, 2 and 3 are answered inside the calls
// themselves. The last hide interrupts a show whose callback asks for another show; that inner
// request wins, so the curtain ends visible and 4 comes once its fade is over.
TEST_F(Gallery, AnInterruptedFadeAnswersFirstAndMayTurnTheCurtainRoundAgain) {
    engine.AddAsset(SimpleLoading::SettingsPath() + ".settings.json", R"({"_fullOfScreen": {"Duration_hide": 0}})");
    std::string calls;
    SimpleLoading::ShowFullOfScreen([&] { calls += "1"; });
    SimpleLoading::HideFullOfScreen([&] { calls += "2"; });
    SimpleLoading::ShowFullOfScreen([&] { SimpleLoading::ShowFullOfScreen([&] { calls += "4"; }); });
    SimpleLoading::HideFullOfScreen([&] { calls += "3"; });
    EXPECT_EQ(calls, "123");
    engine.RunSeconds(1);
    EXPECT_EQ(calls, "1234");
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
}

// The second character takes three bytes in UTF-8, so a Backspace that removed one byte would
// leave a broken text. Both keys are queued for one frame and must act in their order.
TEST_F(Gallery, AnInputFieldErasesWholeCharactersAndEndsOnReturn) {
    Show(R"({"name": "Name", "components": {"RectTransform": {"_size": 100}, "Text": {}, "UIMono": {},
             "InputField": {"_label": ".", "_onEndEdit": "OnInputFieldEnd"}}})");
    engine.Tap({270, 480});
    Input::QueueText("a가");
    engine.RunFrames(1);
    Input::QueueKeyPress(Key::Backspace);
    Input::QueueKeyPress(Key::Return);
    engine.RunFrames(1);
    EXPECT_EQ(Get<InputField>("Name").GetText(), "a");
    EXPECT_FALSE(Input::IsTextEntryOn());
}

TEST_F(Gallery, TheMeterAveragesOverAFullWindow) {
    Util::FrameHelper::Init(true, 10);
    engine.RunFrames(9);
    EXPECT_FALSE(Util::FrameHelper::ValidAvgFPS);
    engine.RunFrames(1);
    EXPECT_TRUE(Util::FrameHelper::ValidAvgFPS);
    EXPECT_NEAR(Util::FrameHelper::AvgFPS, 60, 0.01);

    // Its labels write the rate as the device's owner writes numbers, to one decimal with halves to even.
    const AdoptedCulture commaForThePoint(",", ".");
    // The culture is adopted before the frame that writes the labels, and the object has a name so
    // that it lives to the end of the test. 72.25 lies halfway and goes to the even 72.2, while a
    // whole 60 shows no decimal.
    Util::FrameHelper::Visible = true;
    Util::FrameHelper::MaxFPS = 72.25F;
    engine.RunFrames(1);
    EXPECT_EQ(Scene::Find("[FrameHelper]")->Find("Max")->GetComponent<Text>()->GetText(), "72,2 FPS (MAX)");
    EXPECT_EQ(Scene::Find("[FrameHelper]")->Find("Average")->GetComponent<Text>()->GetText(), "60 FPS (AVG)");
}

} // namespace
} // namespace Halvora
