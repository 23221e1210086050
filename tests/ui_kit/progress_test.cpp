/*
 * Sets progress on the newer and the older bars and compares the fill amount, mask rectangle or
 * padding that results. The newer bars draw on a later frame, so their tests run the engine
 * between setting and reading; the older ones are read straight away.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "support/ui_test.h"
#include "ui_kit/progress/legacy_progress_view.h"
#include "ui_kit/progress/progress_view.h"

namespace Quindle::Common {
namespace {

using Testing::IsNear;
using ProgressBars = Testing::UiTest;

// The bar is reversed, so it fills 1 - 0.25 = 0.75. The 1.5 is clamped to 1 and kept while the
// view is inactive, but waking the view does not draw it: the fill stays at 0.75 until Refresh and
// one more frame bring it to 0.
TEST_F(ProgressBars, AFilledBarDrawsAFrameLateAndNotWhileInactive) {
    Show(R"({"name": "Bar", "base": "UI/Kit/ProgressBar",
             "overrides": {"Fill": {"components": {"ProgressBar_Filled": {"_isReverseProgress": true}}}}})");
    auto& view = Get<UI::ProgressView>("Bar");
    const auto& fill = Get<Image>("Fill");
    view.SetProgress(0.25F);
    EXPECT_EQ(fill.FillAmount(), 0);
    engine.RunFrames(1);
    EXPECT_EQ(fill.FillAmount(), 0.75F);

    view.SetObjectActive(false);
    view.SetProgress(1.5F);
    view.SetObjectActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(view.Bar()->Progress(), 1);
    EXPECT_EQ(fill.FillAmount(), 0.75F);
    view.Bar()->Refresh();
    engine.RunFrames(1);
    EXPECT_EQ(fill.FillAmount(), 0);
}

TEST_F(ProgressBars, AMaskedBarUncoversItsImageFromTheChosenSide) {
    Show(R"({"name": "Bar", "components": {"RectTransform": {"_anchor": "BottomLeft", "_size": [200, 20]},
               "ProgressBar_Masked": {"RTF_Self": ".", "IMG_Image": "RTF_Image"}},
             "children": [{"name": "RTF_Mask", "components": {"RectTransform": {"_anchor": "Stretch"}, "RectMask": {}},
               "children": [{"name": "RTF_Image", "components": {"RectTransform": {}, "Image": {}}}]}]})");
    auto& bar = Get<UI::ProgressBar_Masked>("Bar");
    using enum UI::FillPivotType;
    // At 0.4 the mask is 80 of 200 wide or 8 of 20 tall. From the right it starts at 200 - 80 =
    // 120, and from the top at 20 - 8 = 12. The image must keep its full rectangle throughout, so
    // that it is uncovered and not squeezed or shifted.
    const std::pair<UI::FillPivotType, Rect> cases[] = {{Left, {{0, 0}, {80, 20}}},
                                                        {Right, {{120, 0}, {80, 20}}},
                                                        {Top, {{0, 12}, {200, 8}}},
                                                        {Bottom, {{0, 0}, {200, 8}}}};
    for (const auto& [side, mask] : cases) {
        bar.SetPivot(side);
        bar.SetProgress(0.4F);
        engine.RunFrames(1);
        EXPECT_TRUE(IsNear(Get<RectTransform>("RTF_Mask").WorldRect(), mask));
        EXPECT_TRUE(IsNear(Get<RectTransform>("RTF_Image").WorldRect(), {{0, 0}, {200, 20}}));
    }
}

TEST_F(ProgressBars, TheOlderBarsDrawAtOnce) {
    Show(R"({"name": "Filled", "base": "UI/Kit/LegacyProgressBar"},
            {"name": "Masked", "components": {"RectTransform": {"_size": [100, 10]}, "RectMask": {},
              "LegacyProgressBar_Mask": {"_rtfSelf": ".", "_rectMask2D": "."}, "LegacyProgressView": {"_progressBar": "."}}})");
    Get<Legacy::ProgressView>("Filled").SetProgress(0.3F);
    EXPECT_EQ(Get<Image>("Fill").FillAmount(), 0.3F);

    // This view has no label, so its text is dropped and reads back empty. The padding cuts the
    // remaining 70 of 100 off the right side.
    auto& unlabelled = Get<Legacy::ProgressView>("Masked");
    unlabelled.SetProgress(0.3F);
    unlabelled.SetText("lost");
    EXPECT_EQ(Get<RectMask>("Masked").Padding(), Vec4(0, 0, 70, 0));
    EXPECT_EQ(unlabelled.GetText(), "");
}

} // namespace
} // namespace Quindle::Common
