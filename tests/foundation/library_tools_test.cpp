/*
 * Exercises separate helpers: a point quadtree, picture scaling and scene capture, asset caches,
 * the SimpleTF transformers and VisibleFollower. The transformer tests spawn a rig from JSON in
 * which a marker with a SimpleTransformInfo key gives the end pose and a constant curve gives the
 * progress. That makes the pose predictable, and a counter in the callback shows whether a change
 * has reported back.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/development/screen_shot_util.h"
#include "foundation/development/texture_scale_util.h"
#include "foundation/objects/cached_asset.h"
#include "foundation/objects/object_util.h"
#include "foundation/quadtree/point_tree.h"
#include "foundation/simple_tf/simple_transformer.h"
#include "foundation/simple_tf/simple_transformer2.h"
#include "support/log_capture.h"
#include "support/spawn.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Halvora::Util {
namespace {

using namespace SimpleTF;

TEST(PointTree, FindsTheNearestWithinOneLeaf) {
    Quadtree::PointTree<int> tree({0, 0}, {8, 8}, 3);
    tree.Add(1, {0.5F, 0.5F});
    tree.Add(2, {1.5F, 1.5F});
    int found = 0;
    // Point 1 is only about 1.4 away but in another leaf, so it is not found. After the removal
    // below it is found from almost 2 away, because that query falls in its own leaf.
    EXPECT_FALSE(tree.TryGetNearby({-0.5F, -0.5F}, found));
    EXPECT_TRUE(tree.TryGetNearby({1.9F, 1.9F}, found) && found == 2);
    tree.Remove(2);
    EXPECT_TRUE(tree.TryGetNearby({1.9F, 1.9F}, found) && found == 1);
}

TEST(Pictures, ScalingStaysInsideATinySourceAndASceneIsSaved) {
    // Enlarging a single pixel leaves no neighbour to blend with, so sampling has to stay on it
    // for all 3 * 10 results.
    Texture dot(1, 1, {{10, 20, 30, 255}});
    TextureScaleUtil::ChangeScale(&dot, 3, 10);
    EXPECT_EQ(std::ranges::count(dot.Pixels(), Pixel{10, 20, 30, 255}), 30);

    const Testing::TestEngine engine;
    // The trailing slash matters, as the file name is appended directly to this string.
    const std::string folder = Application::DataFolder() / "shots/";
    ScreenShotUtil::SaveScene(folder, "a", &GameObject::Create("Eye").AddComponent<Camera>(), 64);
    EXPECT_EQ(Texture::FromFile("", folder + "a.png")->Width(), 64);
}

TEST(Caches, LoadByNumberAndByPathBelowAFolder) {
    const Testing::TestEngine engine;
    const Testing::LogCapture log;
    engine.AddAsset("Pose3.template.json", R"({"components": {"SimpleTransformInfo": {}}})");
    // The number replaces {0}, so 3 leads to the Pose3 asset added above, while 4 finds nothing
    // and accounts for the single error expected at the end.
    PrefabLoader::Instance().AddResourcePathes({typeid(SimpleTransformInfo)}, {"Pose{0}"});
    EXPECT_TRUE(ObjectUtil::LoadAndInstantiate<SimpleTransformInfo>(3, nullptr));
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<SimpleTransformInfo>(4, nullptr));
    EXPECT_TRUE(CachedAsset<GameObject>().Get("Pose3"));
    CachedAsset<Sprite> sprites("UI/Sprites");
    // The order carries the test: Get has to load the sprite before IsCached can be true, and
    // Remove comes last because it empties the entry.
    EXPECT_TRUE(sprites.Get("White") && sprites.IsCached("White") && sprites.Remove("White"));
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST(Transformers, MoveATargetToAMarker) {
    Testing::TestEngine engine;
    const GameObject& rig = Testing::Spawn(R"({"components": {
        "SimpleTransformer": {"_target": "Box", "_infos": ["End"], "_curves": [{"Key": "c", "Curve": 0.5}]},
        "SimpleTransformer2": {"_infos": ["End"], "_curves": [{"Key": "c", "Curve": 1.2}]}},
        "children": [{"name": "Box"}, {"name": "End", "position": [10, 0, 0], "scale": 3, "components": {"SimpleTransformInfo": {"Key": "end"}}}]})");
    Transform& box = rig.Find("Box")->GetTransform();
    int done = 0;
    rig.GetComponent<SimpleTransformer2>()->Change(
        &box, SimpleTransformer2::EOption::Position, 1, "end", "c", [&] { ++done; }, false);
    rig.GetComponent<SimpleTransformer>()->ChangeLocalScale("end", "c", 0, 1);
    // No frame has run yet, so both changes must apply their curve during the call. A curve of 1.2
    // overshoots to 10 * 1.2 = 12, and 0.5 puts the scale halfway between 1 and 3.
    EXPECT_FLOAT_EQ(box.Position().x, 12);
    EXPECT_FLOAT_EQ(box.LocalScale().x, 2);
    engine.RunSeconds(1.1);
    EXPECT_EQ(done, 1);
    rig.GetComponent<SimpleTransformer2>()->Shake(&box, 1, 4, 1);
    engine.RunSeconds(0.2);
    EXPECT_NE(box.Position(), Vec3(10, 0, 0));
    engine.RunSeconds(1.3);
    // Shake must put the box back where it found it. That is x 10, so the earlier change finished
    // on the marker and not at the curve's 12.
    EXPECT_EQ(box.Position(), Vec3(10, 0, 0));

    box.SetPosition(VEC_ZERO);
    rig.GetComponent<SimpleTransformer2>()->ChangePositionBezier(&box, SimpleTransformer2::EUpdateOption::FixedUpdate,
                                                                 1, "end", "end", "c", [&] { ++done; });
    // A quadratic curve from 0 with both other points at 10, taken at 1.2: 2 * (1 - 1.2) * 1.2 *
    // 10 + 1.2 * 1.2 * 10 = -4.8 + 14.4 = 9.6.
    EXPECT_NEAR(box.Position().x, 9.6F, 1e-4F);
    Destroy(&box.GetGameObject());
    engine.RunFrames(3);
    EXPECT_EQ(done, 2) << "a caller must not be left waiting for a target that is gone";
}

TEST(Transformers, AChangeMovesTheChannelsOfItsOptionAndNoOthers) {
    Testing::TestEngine engine;
    const GameObject& rig = Testing::Spawn(R"({"components": {
        "SimpleTransformer2": {"_infos": ["End"], "_curves": [{"Key": "c", "Curve": 1}]}},
        "children": [{"name": "Box"},
                     {"name": "End", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 3,
                      "components": {"SimpleTransformInfo": {"Key": "end"}}}]})");
    Transform& box = rig.Find("Box")->GetTransform();
    struct Case {
        // A bit mask: 1 moves, 2 rotates and 4 scales. So 5 moves and scales, and 9 acts like 1.
        int option;
        bool position, rotation, scale;
    };
    // Bits above the three channels are ignored.
    const Case cases[] = {{1, true, false, false}, {2, false, true, false}, {3, true, true, false},
                          {4, false, false, true}, {5, true, false, true},  {6, false, true, true},
                          {7, true, true, true},   {9, true, false, false}};
    for (const auto& [option, position, rotation, scale] : cases) {
        // The box is shared by all cases, so each starts from the identity pose; otherwise a
        // channel moved earlier would hide one that stays still now.
        box.SetPosition(VEC_ZERO);
        box.SetRotation(QUAT_IDENTITY);
        box.SetLocalScale(VEC_ONE);
        int done = 0;
        rig.GetComponent<SimpleTransformer2>()->Change(&box, static_cast<SimpleTransformer2::EOption>(option), 0.5F,
                                                       "end", "c", [&] { ++done; });
        // Longer than the 0.5 seconds of the change, so it ends within this pass. The callback
        // refers to done, which lives no longer than the pass.
        engine.RunSeconds(0.6);
        EXPECT_EQ(done, 1) << option;
        EXPECT_EQ(box.Position().x, position ? 10 : 0) << option;
        // Compared with a tolerance because the angle is recovered from a quaternion.
        EXPECT_NEAR(box.EulerAngles().y, rotation ? 90 : 0, 1e-3) << option;
        EXPECT_EQ(box.LocalScale().x, scale ? 3 : 1) << option;
    }
}

TEST(Transformers, ARefusedChangeNamesItsFirstProblemAndStillAnswers) {
    const Testing::TestEngine engine;
    const Testing::LogCapture log;
    // The "." entry points at the rig itself, which makes it both the target and the marker with
    // key "a".
    GameObject& rig = Testing::Spawn(R"({"components": {"SimpleTransformInfo": {"Key": "a"},
        "SimpleTransformer2": {"_infos": ["."], "_curves": [{"Key": "c", "Curve": 1}]}}})");
    int done = 0;
    const auto change = [&](int option, const char* begin, const char* end, const char* curve) {
        rig.GetComponent<SimpleTransformer2>()->Change(&rig.GetTransform(),
                                                       static_cast<SimpleTransformer2::EOption>(option), 1, begin, end,
                                                       curve, [&] { ++done; });
    };
    // The first two calls have two faults each, to fix the order of the checks: the curve key
    // before the start marker, and the start before the end. Option 8 has valid keys but selects
    // no channel.
    change(1, "x", "a", "");
    change(1, "x", "y", "c");
    change(8, "a", "a", "c");
    // No frame is run, so a refused change has to call back before it returns; code waiting for
    // the callback would otherwise hang.
    EXPECT_EQ(done, 3);
    EXPECT_EQ(log.errors,
              (std::vector<std::string>{"[SimpleTransformer2.Change] 커브 정보의 키가 없습니다.",
                                        "[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: x",
                                        "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 8"}));
}

TEST(VisibleFollower, ShowsAFrameLateAndHidesAtOnce) {
    Testing::TestEngine engine;
    // The null entry ahead of Tail must be skipped without keeping Tail from being handled.
    const GameObject& root = Testing::Spawn(R"({"children": [{"name": "Tail", "active": false},
        {"name": "Head", "components": {"VisibleFollower": {"_followers": [null, "Tail"]}}}]})");
    EXPECT_FALSE(root.Find("Tail")->IsActiveSelf());
    engine.RunFrames(2);
    EXPECT_TRUE(root.Find("Tail")->IsActiveSelf());
    root.Find("Head")->SetActive(false);
    // Checked without running a frame: hiding must take effect inside SetActive, unlike showing,
    // which may take the frames above.
    EXPECT_FALSE(root.Find("Tail")->IsActiveSelf());
}

} // namespace
} // namespace Halvora::Util
