/*
 * Checks the triangles that UiSystem::Draw emits for a UI tree: their bounds, their colours and
 * when a mesh is rebuilt. A test shows widgets from JSON, changes them, then calls Paint, which
 * refills the world and screen batches. Expectations read those batches, so they see the state at
 * the last Paint.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

// ModifyMesh runs as part of a mesh build, so counting its calls counts the builds.
class CountingModifier : public MeshModifier {
public:
    void ModifyMesh(UiMesh& /*mesh*/, const Graphic& /*graphic*/) override { ++builds; }

    int builds = 0;
};

class UiPainting : public Testing::UiTest {
protected:
    void Paint() {
        world.Clear();
        screen.Clear();
        UiSystem::Draw(world, screen);
    }

    // Paints afresh, then grows a box from inverted limits. With nothing painted the size stays
    // negative, so it cannot match an expected rectangle.
    Rect PaintedBounds() {
        Paint();
        Vec2 min{1e9F};
        Vec2 max{-1e9F};
        for (const BatchVertex& vertex : screen.Vertices()) {
            min = glm::min(min, Vec2(vertex.position));
            max = glm::max(max, Vec2(vertex.position));
        }
        return {min, max - min};
    }

    TriangleBatch world;
    TriangleBatch screen;
};

TEST_F(UiPainting, FillsCoverTheirPartOfTheRectangle) {
    // Radial fills start at the top. Clockwise 0.25 covers the upper right quarter; 0.625 is 225
    // degrees and ends in the lower left corner, so its bounds are already the whole square.
    const std::tuple<std::string, float, Rect> cases[] = {
        {"Left", 0.25F, {{0, 0}, {25, 100}}},        {"Right", 0.25F, {{75, 0}, {25, 100}}},
        {"Top", 0.02F, {{0, 98}, {100, 2}}},         {"Clockwise", 0.25F, {{50, 50}, {50, 50}}},
        {"Clockwise", 0.625F, {{0, 0}, {100, 100}}}, {"CounterClockwise", 0.5F, {{0, 0}, {50, 100}}},
    };
    for (const auto& [from, amount, expected] : cases) {
        Show(R"({"name": "Fill", "components": {"RectTransform": {"_anchor": "BottomLeft", "_size": 100},
                 "Image": {"_sprite": "UI/Sprites/Bar_Green", "_type": "Filled", "_fillFrom": ")" +
             from + R"("}}})");
        Get<Image>("Fill").SetFillAmount(amount);
        EXPECT_TRUE(IsNear(PaintedBounds(), expected)) << from << ' ' << amount;
        Get<Image>("Fill").SetFillAmount(0);
        Paint();
        EXPECT_TRUE(screen.Indices().empty()) << from;
    }
}

TEST_F(UiPainting, MasksAndGroupsCompoundAndEndWithTheirBranch) {
    Show(R"({"components": {"RectTransform": {"_anchor": "BottomLeft", "_size": 100}, "RectMask": {"_padding": 10},
                            "CanvasGroup": {"_alpha": 0.5}}, "children": [
              {"components": {"RectTransform": {"_size": 100, "_position": [50, 0]}, "RectMask": {}, "CanvasGroup": {"_alpha": 0.5}},
               "children": [{"components": {"RectTransform": {"_size": 900}, "Image": {}}}]}]},
            {"name": "After", "active": false, "components": {"Image": {}}})");
    // The padded outer mask spans 10 to 90 and the inner one x 50 to 150, which leaves x 50 to 90.
    // The alphas give 0.5 * 0.5 * 255 = 63.75, rounded to 64.
    EXPECT_TRUE(IsNear(PaintedBounds(), {{50, 10}, {40, 80}}));
    EXPECT_EQ(screen.Vertices()[0].color.a, 64);

    Object("After").SetActive(true);
    EXPECT_TRUE(IsNear(PaintedBounds(), {{0, 0}, {540, 960}}));
    EXPECT_EQ(screen.Vertices().back().color.a, 255);
}

TEST_F(UiPainting, AMeshIsBuiltOnlyWhenDrawnAfterAChange) {
    Show(R"({"name": "Box", "components": {"RectTransform": {"_size": 10}, "Image": {}}})");
    const int& builds = Object("Box").AddComponent<CountingModifier>().builds;
    engine.RunFrames(3);
    EXPECT_EQ(builds, 0);
    Paint();
    // Neither a move nor setting the colour it already has may cost a build; the new size further
    // down must.
    Get<RectTransform>("Box").SetAnchoredPosition({5, 5});
    Get<Image>("Box").SetColor(COLOR_WHITE);
    Paint();
    EXPECT_EQ(builds, 1);
    Get<RectTransform>("Box").SetSize({20, 20});
    Paint();
    EXPECT_EQ(builds, 2);
}

TEST_F(UiPainting, AWorldCanvasFacesTheCameraAndIsSkippedOutOfSight) {
    Transform& eye = GameObject::Create("Camera").AddComponent<Camera>().GetTransform();
    eye.SetPosition({0, 10, -10});
    eye.LookAt(VEC_ZERO);
    GameObject& sign = Instantiate(*Templates::Load("UI/Kit/WorldCanvas"));
    GameObject::Create("Back", &sign.GetTransform()).AddComponent<Image>();
    engine.RunFrames(1);
    Paint();
    EXPECT_TRUE(screen.Vertices().empty());
    ASSERT_EQ(world.Vertices().size(), 4U);
    // With the sign at the origin, facing the camera means that each corner lies in the plane
    // through the origin perpendicular to the view direction.
    for (const BatchVertex& vertex : world.Vertices())
        EXPECT_NEAR(glm::dot(vertex.position, eye.Forward()), 0, 1e-4);

    sign.GetTransform().SetPosition({50, 0, 0});
    Paint();
    EXPECT_TRUE(world.Vertices().empty());
}

} // namespace
} // namespace Engine
