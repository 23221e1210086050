/*
 * Lays out covers on a 540 by 960 screen and checks the rectangles that HudCover reports for them,
 * then asks it where a given rectangle can go without touching any. Rectangles are a lower left
 * corner and a size.
 */
#include "support/ui_test.h"
#include "ui_kit/widgets/hud_cover.h"

namespace Halvora::UI::Util {
namespace {

using Covers = Testing::UiTest;

// Only what the masks and the screen leave of a cover, and all of its place while it pops in.
TEST_F(Covers, CoverWhatTheirMasksAndTheScreenLeaveOfTheirPlaces) {
    // Four covers leave three rectangles. Shown reaches from 250 to 350 and is cut at the list's
    // top, 300; Scrolled starts at 400, outside the mask, and is dropped; Beyond is cut at the
    // screen's right side, 540. Popping counts at its full 100 although its scale is 0.1.
    Show(
        R"({"name": "List", "components": {"RectTransform": {"_anchor": "BottomLeft", "_size": [200, 300]}, "RectMask": {}},
             "children": [
               {"name": "Shown", "components": {"RectTransform": {"_anchor": "BottomLeft", "_position": [0, 250], "_size": 100}, "HudCover": {}}},
               {"name": "Scrolled", "components": {"RectTransform": {"_anchor": "BottomLeft", "_position": [0, 400], "_size": 100}, "HudCover": {}}}]},
            {"name": "Beyond", "components": {"RectTransform": {"_anchor": "BottomRight", "_position": [50, 0], "_size": 100}, "HudCover": {}}},
            {"name": "Popping", "scale": 0.1, "components": {"RectTransform": {"_anchor": "Center", "_size": 100}, "HudCover": {}}})");
    const std::span<const Rect> covers = HudCover::Rects();
    ASSERT_EQ(covers.size(), 3U);
    EXPECT_EQ(covers[0], (Rect{{0, 250}, {100, 50}}));
    EXPECT_EQ(covers[1], (Rect{{490, 0}, {50, 100}}));
    EXPECT_EQ(covers[2], (Rect{{220, 430}, {100, 100}}));
}

// A band along the top of a 540 by 960 screen, and a button at its right side.
TEST_F(Covers, ARectangleMovesTheLeastWayThatLeavesItOnTheScreenAndClearOfEveryCover) {
    Show(R"({"name": "Band", "components": {"RectTransform": {"_anchor": "Top", "_size": [540, 100]}, "HudCover": {}}},
            {"name": "Button", "components": {"RectTransform": {"_anchor": "BottomRight", "_position": [0, 300], "_size": 100}, "HudCover": {}}})");
    ASSERT_EQ(HudCover::Rects().size(), 2U);
    constexpr float MARGIN = 10;
    struct Case {
        const char* what;
        Vec2 at;
        Vec2 goesTo;
        bool isClear = true;
        Vec2 size{200, 200};
    };
    // The button covers 440 to 540 across and 300 to 400 up, and the band starts at 860. From 300,
    // 250 the way left ends at 440 - 10 - 200 = 230, a move of 70, while passing above or below
    // would take 160. Under the band the place is 860 - 10 - 200 = 650. A width of 700 is centred
    // at (540 - 700) / 2 = -80.
    for (const auto& [what, at, goesTo, isClear, size] : std::initializer_list<Case>{
             {"clear already", {100, 500}, {100, 500}},
             {"over the button, nearer its left than its top", {300, 250}, {230, 250}},
             {"under the band", {100, 800}, {100, 650}},
             {"past the left side", {-50, 500}, {MARGIN, 500}},
             {"past the bottom right corner", {420, -30}, {330, MARGIN}},
             {"too tall to pass under the band, where it hides least", {100, 30}, {100, MARGIN}, false, {200, 900}},
             {"wider than the screen, in its middle", {-100, 500}, {-80, 500}, false, {700, 100}},
         }) {
        const HudCover::Spot spot = HudCover::NearestClearSpot({at, size}, {540, 960}, MARGIN);
        EXPECT_TRUE(Testing::IsNear(spot.at, goesTo)) << what;
        EXPECT_EQ(spot.isClear, isClear) << what;
    }
}

} // namespace
} // namespace Halvora::UI::Util
