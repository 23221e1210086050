/*
 * Draws small scenes in a running engine at 180 by 320 pixels and judges them by single pixels and
 * by the frame's statistics. A test places flat coloured tiles and calls Draw, which renders and
 * keeps a copy of the picture, then asks At for the pixel under a world point. At projects through
 * the camera as it stands at that moment, so the camera must not move between the two. The last
 * tests fill the screen batch instead, where coordinates are pixels.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/radial_mask.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Engine {
namespace {

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

// A self-lit square on the ground, facing up.
Asset<Model> Tile(float side) {
    auto model = std::make_shared<Model>();
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        model->vertices.push_back({.position = corner * side * 0.5F, .color = {255, 255, 255, 0}});
        model->bounds.Include(model->vertices.back().position);
    }
    model->indices = {0, 1, 2, 2, 3, 0};
    return model;
}

// Looks straight down on a black background, with north at the top.
class RendererTest : public testing::Test {
protected:
    RendererTest() {
        camera.background = COLOR_BLACK;
        camera.GetTransform().SetEulerAngles({90, 0, 0});
    }

    template <class T>
    static T& Place(Vec3 position) {
        GameObject& object = GameObject::Create("Thing");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    static MeshRenderer& Place(const Asset<Model>& model, Vec3 position, Color color) {
        auto& renderer = Place<MeshRenderer>(position);
        renderer.SetModel(model);
        renderer.color = color;
        return renderer;
    }

    // Returns the renderer so that a caller can read the statistics of this draw or fill the batch
    // for the next. A later call replaces the kept frame.
    Renderer& Draw() {
        Renderer& renderer = engine.Runtime().Draw();
        frame = renderer.CaptureFrame();
        return renderer;
    }

    Pixel At(Vec3 world) const {
        const glm::ivec3 pixel = camera.WorldToScreenPoint(world);
        return frame.PixelAt(pixel.x, pixel.y);
    }

    Testing::TestEngine engine{{.size = glm::ivec2(180, 320)}};
    // Members are initialised in order of declaration, so the engine is running by the time Place
    // creates the camera's object.
    Camera& camera = Place<Camera>({0, 20, 0});
    Texture frame{1, 1};
};

TEST_F(RendererTest, ASilhouetteShowsOnlyWhereSomethingWellInFrontHidesTheModel) {
    Place(Tile(6), {0, 0, 0}, COLOR_RED).silhouette = Color(0, 0, 1);
    // Three units above the ground count as well in front and 0.3 do not: the blue silhouette
    // replaces the first tile, while the second keeps its green.
    Place(Tile(1), {2, 3, 0}, COLOR_GREEN);
    Place(Tile(1), {-2, 0.3F, 0}, COLOR_GREEN);
    Draw();

    EXPECT_EQ(At({0, 0, 2}), RED);
    EXPECT_EQ(At({2, 3, 0}), BLUE);
    EXPECT_EQ(At({-2, 0.3F, 0}), GREEN);
}

TEST_F(RendererTest, AScreenNarrowerThanTheCameraAllowsKeepsItsWidthInSight) {
    // Half the ground seen from 20 units up. The screen's aspect is 180 / 320 = 0.5625. That is
    // below a limit of 1, so the width is held as on a square screen and this distance lands on
    // the right edge, x = 180. It is above 0.25, so the field of view spans the height and the
    // distance lands on the top edge, y = 320.
    const float edge = 20 * std::tan(camera.fieldOfView * DEG_TO_RAD / 2);
    camera.narrowestAspect = 1;
    EXPECT_NEAR(camera.WorldToScreenPoint({edge, 0, 0}).x, 180, 0.1F);
    camera.narrowestAspect = 0.25F;
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, edge}).y, 320, 0.1F);
}

TEST_F(RendererTest, WhatACameraWouldShowFromElsewhereIsWhatItShowsOnceItIsThere) {
    camera.narrowestAspect = 0.8F;
    const Vec3 elsewhere(3, 12, -9);
    const Quat turned = FromEuler({50, 20, 0});
    const std::array points{Vec3(0, 0, 0), Vec3(4, 1, 2), Vec3(-6, 0, 5)};
    std::vector<Vec3> predicted;
    for (const Vec3& point : points) {
        predicted.push_back(camera.WorldToScreenPointFrom(point, elsewhere, turned));
        // The prediction must differ from the present view by more than a pixel, or the agreement
        // after the move would prove nothing.
        EXPECT_GT(glm::distance(predicted.back(), camera.WorldToScreenPoint(point)), 1);
    }
    camera.GetTransform().SetPosition(elsewhere);
    camera.GetTransform().SetRotation(turned);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(glm::distance(predicted[i], camera.WorldToScreenPoint(points[i])), 1e-3F) << i;
}

TEST_F(RendererTest, DrawsCopiesTogetherWhereTheCameraSaysAndSkipsWhatIsUnseen) {
    const Asset<Model> tile = Tile(1);
    Place(tile, {2, 0, 4}, COLOR_RED);
    Place(tile, {-2, 0, -4}, Color(0.5F, 0.5F, 0.5F));
    Place(tile, {40, 0, 0}, COLOR_GREEN);
    Place(tile, {0, 0, 0}, COLOR_GREEN).SetObjectActive(false);
    const FrameStats stats = Draw().Stats();

    EXPECT_GT(camera.WorldToScreenPoint({2, 0, 4}).x, 90);
    EXPECT_GT(camera.WorldToScreenPoint({2, 0, 4}).y, 160);
    EXPECT_EQ(At({2, 0, 4}), RED);
    EXPECT_NEAR(At({-2, 0, -4}).g, 128, 1);
    EXPECT_EQ(At({0, 0, 0}), BLACK);
    // The visible tiles share a model and differ in colour, yet go out in one call: two tiles of
    // two triangles make four. The tile at x = 40 and the inactive one add nothing.
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 4);
}

TEST_F(RendererTest, ShowsMirroredGlowingGlassyAndDissolvingModels) {
    const Asset<Model> tile = Tile(2);
    // A negative scale reverses the winding of the triangles, so the tile would vanish if its
    // front were then culled as a back.
    Place(tile, {-2, 0, 4}, COLOR_RED).GetTransform().SetLocalScale({-1, 1, 1});
    Place(tile, {2, 0, 4}, COLOR_BLACK).SetColor("_EmissionColor", COLOR_GREEN);
    // The half-transparent tile is created before the green one beneath it, so the even mix of 128
    // and 128 needs the renderer to draw the opaque tile first, whatever the order of creation.
    Place(tile, {0, 1, 0}, COLOR_RED.WithAlpha(0.5F));
    Place(tile, {0, 0, 0}, COLOR_GREEN);
    Place(tile, {0, 0, -4}, COLOR_RED).SetFloat("_Cutoff", 0.5F);
    Draw();

    EXPECT_EQ(At({-2, 0, 4}), RED);
    EXPECT_EQ(At({2, 0, 4}), GREEN);
    EXPECT_NEAR(At({0, 0, 0}).r, 128, 2);
    EXPECT_NEAR(At({0, 0, 0}).g, 128, 2);
    int holes = 0;
    // A hundred samples, 0.2 apart, stay inside the tile: x from -0.9 to 0.9, z from -4.9 to -3.1.
    // About half should be holes at this cutoff, and the wide margin accepts 20 to 80.
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column)
            holes += At(Vec3(-0.9F, 0, -4.9F) + Vec3(column, 0, row) * 0.2F) == BLACK;
    EXPECT_NEAR(holes, 50, 30);
}

TEST_F(RendererTest, EachAnimatedCopyHasItsOwnPoseAndUnseenOnesAreNotAsked) {
    struct Slide final : PoseSource {
        void SamplePose(std::span<JointPose> poses) override {
            poses[0].position.x = distance;
            ++asked;
        }
        float distance = 0;
        int asked = 0;
    } left, right, unseen;
    left.distance = -2;
    right.distance = 2;
    const Asset<Model> tile = Tile(1);
    // The bone hangs on the second joint while the pose moves the first, so the tile shifts only
    // if a parent's movement is passed down.
    tile->joints = {{.name = "Root"}, {.name = "Tip", .parent = 0}};
    tile->bones = {{.joint = 1}};
    Place(tile, {0, 0, 0}, COLOR_RED).SetPoseSource(&left);
    Place(tile, {0, 0, 3}, COLOR_GREEN).SetPoseSource(&right);
    Place(tile, {50, 0, 0}, COLOR_GREEN).SetPoseSource(&unseen);

    EXPECT_EQ(Draw().Stats().drawCalls, 1);
    EXPECT_EQ(At({-2, 0, 0}), RED);
    EXPECT_EQ(At({2, 0, 3}), GREEN);
    EXPECT_EQ(At({0, 0, 0}), BLACK);
    EXPECT_EQ(unseen.asked, 0);
}

TEST_F(RendererTest, DrainedLandGetsItsColourBackInsideAMaskOnceTheControllerIsRefreshed) {
    Place(Tile(30), VEC_ZERO, COLOR_GREEN);
    Place<DrainedZone>(VEC_ZERO).radius = 40;
    auto& controller = Place<RadialMaskController>(VEC_ZERO);
    auto& mask = Place<RadialMask>({0, 0, 4});
    mask.radius = 2;
    controller.SetMaskObjects({nullptr, &mask});
    // Drawn before the refresh, so the mask has no effect yet. The empty entry in its list has to
    // be passed over.
    Draw();
    const Pixel drained = At({0, 0, 4});
    EXPECT_LT(drained.g, 230);
    EXPECT_GT(drained.b, 20);

    controller.RefreshShaderData();
    Draw();
    EXPECT_EQ(At({0, 0, 4}), GREEN);
    // The origin lies 4 units from the mask's centre, outside its radius of 2.
    EXPECT_EQ(At({0, 0, 0}), drained);
}

TEST_F(RendererTest, SpritesLieOverTheGroundInOrderAndUnderWhatStandsOnIt) {
    Place(Tile(8), VEC_ZERO, COLOR_RED);
    Place(Tile(1), {0, 1, 0}, COLOR_BLACK);
    const auto white = std::make_shared<Sprite>(Sprite{.texture = std::make_shared<Texture>(Texture::White())});
    // The upper mark is created first, so the outcome rests on the order field. Sizes 3 and 5
    // reach 1.5 and 2.5 from the middle, so steps of one unit outwards meet green, blue and then
    // the red ground.
    for (const auto& [order, size, color] : {std::tuple(1, 3.0F, COLOR_GREEN), {0, 5.0F, Color(0, 0, 1)}}) {
        auto& mark = Place<SpriteRenderer>(VEC_ZERO);
        mark.sprite = white;
        mark.order = order;
        mark.size = Vec2(size);
        mark.color = color;
    }
    Draw();

    EXPECT_EQ(At({0, 0, 0}), BLACK);
    EXPECT_EQ(At({1, 0, 0}), GREEN);
    EXPECT_EQ(At({2, 0, 0}), BLUE);
    EXPECT_EQ(At({3, 0, 0}), RED);
}

void AddSquare(TriangleBatch& batch, const Texture& texture, Vec3 corner, BlendMode blend = BlendMode::Alpha) {
    const auto vertex = [&](Vec2 uv) { return BatchVertex{corner + Vec3(uv * 20.0F, 0), uv}; };
    batch.AddQuad(&texture, {vertex({0, 0}), vertex({0, 1}), vertex({1, 1}), vertex({1, 0})}, blend);
}

TEST_F(RendererTest, TheScreenBatchSharesOneCallAmongTexturesAndObeysTheScissor) {
    const Texture upright(1, 2, {RED, GREEN});
    const Texture blue(1, 1, {BLUE});
    TriangleBatch& batch = Draw().ScreenBatch();
    AddSquare(batch, upright, {0, 0, 0});
    AddSquare(batch, upright, {20, 0, 0});
    AddSquare(batch, blue, {20, 0, 0}, BlendMode::Additive);
    batch.SetScissor(PixelRect{0, 0, 70, 100});
    AddSquare(batch, blue, {60, 0, 0});

    // Two textures and two blend modes fit in one call; the change of scissor starts the second.
    EXPECT_EQ(Draw().Stats().drawCalls, 2);
    EXPECT_EQ(frame.PixelAt(0, 0), RED);
    EXPECT_EQ(frame.PixelAt(0, 19), GREEN);
    EXPECT_EQ(frame.PixelAt(30, 0), (Pixel{255, 0, 255, 255}));
    // The last square runs from x = 60 to 79, and the scissor's right edge is exclusive, so 69 is
    // the last column drawn.
    EXPECT_EQ(frame.PixelAt(69, 5), BLUE);
    EXPECT_EQ(frame.PixelAt(70, 5), BLACK);
}

TEST_F(RendererTest, TexturesStayRightWhenTheAtlasOverflows) {
    constexpr int SIDE = 512;
    constexpr int MORE_THAN_FIT = 20;
    std::vector<Texture> textures;
    for (std::uint8_t i = 0; i < MORE_THAN_FIT; ++i)
        textures.emplace_back(SIDE, SIDE, std::vector(std::size_t{SIDE} * SIDE, Pixel{i, 9, 9, 255}));

    TriangleBatch& batch = Draw().ScreenBatch();
    for (const int first : {0, 15}) {
        // Squares are 20 pixels high but 10 apart, so row 50 is covered by squares 4 and 5 and
        // must show 5. However the batch is split, the order of drawing has to survive.
        for (int i = first; i < MORE_THAN_FIT; ++i)
            AddSquare(batch, textures[i], {0, i * 10, 0});
        Draw();
        for (int i = first; i < MORE_THAN_FIT; ++i)
            EXPECT_EQ(frame.PixelAt(0, i * 10), textures[i].PixelAt(0, 0)) << i;
    }
}

// Nine of these fit on the page. Drawn when the page holds eight already, the next four must not stand alone.
TEST_F(RendererTest, AFullAtlasIsEmptiedInTheFrameThatNeedsTheRoom) {
    constexpr int SIDE = 512;
    constexpr int EARLIER = 8;
    constexpr int LATER = 4;
    std::vector<Texture> textures;
    for (std::uint8_t i = 0; i < EARLIER + LATER; ++i)
        textures.emplace_back(SIDE, SIDE, std::vector(SIDE * SIDE, Pixel{i, 9, 9, 255}));

    TriangleBatch& batch = Draw().ScreenBatch();
    for (int i = 0; i < EARLIER; ++i)
        AddSquare(batch, textures[i], {0, i * 10, 0});
    EXPECT_EQ(Draw().Stats().drawCalls, 1);
    for (int i = EARLIER; i < EARLIER + LATER; ++i)
        AddSquare(batch, textures[i], {0, i * 10, 0});
    // Twelve textures are three more than the page holds, so one call is possible only if the
    // earlier eight have given up their places.
    EXPECT_EQ(Draw().Stats().drawCalls, 1);
    for (int i = EARLIER; i < EARLIER + LATER; ++i)
        EXPECT_EQ(frame.PixelAt(0, i * 10), textures[i].PixelAt(0, 0)) << i;
}

} // namespace
} // namespace Engine
