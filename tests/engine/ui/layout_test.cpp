/*
 * Lays out widgets described in JSON and compares their rectangles with expected screen pixels,
 * counted upwards from the lower left corner. Sizes in the data are units of a 540 by 960 layout,
 * multiplied by the smaller of width / 540 and height / 960. Some tests run a frame after a change
 * so that the layout can settle; others read at once, to show that a position is worked out when
 * asked for.
 */
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class UiLayout : public Testing::UiTest {
protected:
    Rect On(std::string_view name) const { return Get<RectTransform>(name).WorldRect(); }
};

TEST_F(UiLayout, AnchorsFollowEveryShapeOfScreen) {
    Show(
        R"({"name": "Corner", "components": {"RectTransform": {"_anchor": "TopRight", "_position": -10, "_size": [60, 40]}}},
            {"name": "Sheet", "components": {"RectTransform": {"_anchor": "Stretch", "_margin": [10, 20, 30, 40]}}})");
    // 1080 by 2520 allows 2 across and 2.625 up, so 2 applies; 360 by 480 allows 0.667 and 0.5, so
    // 0.5 applies.
    const std::pair<glm::ivec2, float> screens[] = {{{540, 960}, 1}, {{1080, 2520}, 2}, {{360, 480}, 0.5F}};
    for (const auto& [size, scale] : screens) {
        Screen::SetSize(size);
        engine.RunFrames(1);
        EXPECT_TRUE(IsNear(Object("Corner").GetTransform().Position(), Vec2(size) - 10 * scale));
        EXPECT_TRUE(IsNear(On("Corner").size, Vec2(60, 40) * scale));
        // Margins are left, bottom, right and top: 10 + 30 = 40 come off the width and 20 + 40 =
        // 60 off the height.
        EXPECT_TRUE(IsNear(On("Sheet"), {Vec2(10, 20) * scale, Vec2(size) - Vec2(40, 60) * scale}));
    }
}

TEST_F(UiLayout, MovingTheTransformMovesTheRectangleEvenWhileInactive) {
    Screen::SetSize({1080, 1920});
    Show(
        R"({"name": "Marker", "active": false, "components": {"RectTransform": {"_anchor": "BottomLeft", "_position": 5}}})");
    auto& marker = Get<RectTransform>("Marker");
    // The scale is 2, so position 5 is pixel 10, and pixel (200, 100) later reads back as (100,
    // 50).
    EXPECT_TRUE(IsNear(marker.Position(), {10, 10}));

    // Waking and the frame after it must take over this position, not put the marker back where
    // its data had it.
    marker.GetTransform().SetPosition({200, 100, 0});
    marker.SetObjectActive(true);
    engine.RunFrames(1);
    EXPECT_TRUE(IsNear(marker.AnchoredPosition(), {100, 50}));
    marker.SetAnchoredPosition({5, 5});
    EXPECT_TRUE(IsNear(marker.GetTransform().Position(), {10, 10}));
}

TEST_F(UiLayout, ClonesAndReparentedWidgetsHangFromTheirNewParent) {
    Show(R"({"name": "Box", "components": {"RectTransform": {"_anchor": "BottomLeft", "_size": 100}}},
            {"name": "Cover", "components": {"RectTransform": {"_anchor": "Stretch"}}, "children": [
              {"name": "Badge", "components": {"RectTransform": {"_anchor": "TopRight", "_size": 10}}}]})");
    Transform& box = Object("Box").GetTransform();
    EXPECT_TRUE(IsNear(Instantiate(Object("Badge"), &box).GetTransform().Position(), {100, 100}));

    // The stretched cover shrinks to the box's 100 by 100, which brings the badge in its top right
    // corner to (100, 100).
    Object("Cover").GetTransform().SetParent(&box, false);
    engine.RunFrames(1);
    EXPECT_TRUE(IsNear(Object("Badge").GetTransform().Position(), {100, 100}));
}

TEST_F(UiLayout, AWidgetFollowsTheNearestRectangleAboveAsTheObjectsBetweenChange) {
    Screen::SetSize({540, 960});
    Show(R"({"name": "Box", "components": {"RectTransform": {"_anchor": "BottomLeft", "_size": 100}}},
            {"name": "Plain", "children": [
              {"name": "Badge", "components": {"RectTransform": {"_anchor": "TopRight", "_size": 10}}}]})");
    const auto& badge = Get<RectTransform>("Badge");
    EXPECT_TRUE(IsNear(badge.Position(), {540, 960}));

    GameObject& plain = Object("Plain");
    plain.GetTransform().SetParent(&Object("Box").GetTransform(), false);
    EXPECT_TRUE(IsNear(badge.Position(), {100, 100}));

    auto& inBetween = plain.AddComponent<RectTransform>();
    inBetween.SetSizeDelta({40, 40});
    // The new rectangle is centred in the box, from 30 to 70, and being the nearest above, it now
    // holds the badge.
    EXPECT_TRUE(IsNear(badge.Position(), {70, 70}));

    // The plain object stays where its rectangle put it.
    Destroy(&inBetween);
    engine.RunFrames(1);
    // The box is the nearest rectangle again, but its size of 100 is counted from the plain
    // object, left at (50, 50): 50 + 100 = 150.
    EXPECT_TRUE(IsNear(badge.Position(), {150, 150}));
}

TEST_F(UiLayout, TheBoxAroundRectanglesPlacesThoseAboveEachOfThem) {
    Screen::SetSize({540, 960});
    Show(R"({"name": "Holder", "components": {"RectTransform": {"_anchor": "TopRight", "_size": 100}}},
            {"name": "Box", "components": {"RectTransform": {"_anchor": "BottomLeft", "_size": 50}}, "children": [
              {"name": "A", "components": {"RectTransform": {"_anchor": "BottomLeft", "_size": 10}}},
              {"name": "B", "components": {"RectTransform": {"_anchor": "TopRight", "_size": 20}}}]},
            {"name": "Corner", "components": {"RectTransform": {"_anchor": "TopLeft", "_size": 30}}})");
    // Moved under the holder, the box is out of place until something places it.
    Object("Box").GetTransform().SetParent(&Object("Holder").GetTransform(), false);
    const RectTransform* a = &Get<RectTransform>("A");
    const RectTransform* b = &Get<RectTransform>("B");
    const RectTransform* corner = &Get<RectTransform>("Corner");
    // No frame has run since the move, so the call itself must place the box. The holder starts at
    // (440, 860), which puts A at 440 to 450 across and 860 to 870 up. Together with the corner,
    // at 0 to 30 and 930 to 960, that spans 450 by 100.
    EXPECT_TRUE(IsNear(RectTransform::WorldRectAround(std::array{corner, a}), {{0, 860}, {450, 100}}));
    EXPECT_TRUE(IsNear(RectTransform::WorldRectAround(std::array{a, b}), {{440, 860}, {50, 50}}));
    EXPECT_TRUE(IsNear(RectTransform::WorldRectAround(std::array{b}), b->WorldRect()));
}

TEST_F(UiLayout, AColumnFitsItsRowsAndClosesGaps) {
    Show(R"({"name": "Column", "components": {
               "RectTransform": {"_anchor": "TopLeft", "_size": [200, 0]},
               "VerticalLayoutGroup": {"_padding": 10, "_spacing": 5, "_stretch": true},
               "ContentSizeFitter": {"_vertical": true}},
             "children": [
               {"name": "A", "components": {"RectTransform": {"_size": 30}}},
               {"name": "Loose", "components": {"RectTransform": {"_size": 500, "_ignoreLayout": true}}},
               {"name": "B", "components": {"RectTransform": {"_size": 40}, "HorizontalLayoutGroup": {"_share": true}},
                "children": [{"components": {"RectTransform": {}}}, {"name": "Half", "components": {"RectTransform": {}}}]}]})");
    // Padding, rows and gap add up to 10 + 30 + 5 + 40 + 10 = 95, hung from the top at 960, so the
    // column starts at 865. Loose takes no part, for all its 500.
    EXPECT_TRUE(IsNear(On("Column"), {{0, 865}, {200, 95}}));
    EXPECT_TRUE(IsNear(On("B"), {{10, 875}, {180, 40}}));
    // B's width of 180 is shared by two children, so the second starts at 10 + 90 = 100. It has no
    // height and sits halfway up B, at 875 + 20.
    EXPECT_TRUE(IsNear(On("Half"), {{100, 895}, {90, 0}}));

    Object("A").SetActive(false);
    engine.RunFrames(1);
    // Without A its 30 and one gap of 5 go. The column is 60 high, and B ends 10 below the top, at
    // 950.
    EXPECT_TRUE(IsNear(On("B"), {{10, 910}, {180, 40}}));
}

TEST_F(UiLayout, AGridTakesAsManyColumnsAsFit) {
    Show(R"({"name": "Grid", "components": {
               "RectTransform": {"_anchor": "TopLeft", "_size": [110, 0]},
               "GridLayoutGroup": {"_cellSize": [50, 20], "_spacing": 10, "_alignLastRow": true},
               "ContentSizeFitter": {"_vertical": true}},
             "children": [{"components": {"RectTransform": {}}}, {"name": "Second", "components": {"RectTransform": {}}},
                          {"name": "Third", "components": {"RectTransform": {}}}]})");
    // Two cells and a gap take 50 + 10 + 50 = 110, exactly the width, so two columns fit. The
    // third cell is alone in its row and is centred: (110 - 50) / 2 = 30.
    EXPECT_TRUE(IsNear(On("Second"), {{60, 940}, {50, 20}}));
    EXPECT_TRUE(IsNear(On("Third"), {{30, 910}, {50, 20}}));
}

TEST_F(UiLayout, AFittedLabelFollowsItsTextWithoutShrinkingOrWrapping) {
    Show(R"({"name": "Label", "components": {"RectTransform": {}, "Text": {"_text": "a", "_wrap": true},
             "ContentSizeFitter": {"_horizontal": true, "_vertical": true}}})");
    // The label is now as narrow as one letter. If the new text were fitted to this width it would
    // wrap or shrink, so the checks ask for one line at the full font size.
    const float narrow = On("Label").size.x;
    auto& label = Get<Text>("Label");
    label.SetText("a much longer text");
    engine.RunFrames(1);
    EXPECT_GT(On("Label").size.x, 8 * narrow);
    EXPECT_EQ(label.Layout().Lines().size(), 1U);
    EXPECT_EQ(label.Layout().Glyphs()[0].size, label.FontSize());
}

} // namespace
} // namespace Engine
