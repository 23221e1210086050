/*
 * Runs scene loading frame by frame and looks up nested children by name or path.
 */
#include "common/extensions/scenes.h"
#include "common/extensions/transforms.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/spawn.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Tavrel::Common::Exrensions {
namespace {

TEST(SceneHelpers, ALoadGoesThroughTheEmptySceneWithTimeStandingStill) {
    Testing::TestEngine engine;
    engine.AddAsset("Scenes/Next.scene.json", R"({"children": [{"name": "Arrived"}]})");
    // Neither an empty name nor an unknown scene may leave time stopped, so the scale still reads
    // 1.
    EXPECT_FALSE(LoadSceneAsync(""));
    LoadSceneNext("Nowhere");
    EXPECT_EQ(Time::Scale(), 1);

    ASSERT_TRUE(LoadSceneAsync("Next"));
    engine.RunFrames(1);
    // One frame in, time is stopped; the next frame brings the new scene and restores the scale.
    EXPECT_EQ(Time::Scale(), 0);
    engine.RunFrames(1);
    EXPECT_TRUE(Scene::Find("Arrived"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(SceneHelpers, ADirectChildIsFoundBeforeADeepOne) {
    const Testing::TestEngine engine;
    const GameObject& root = Testing::Spawn(
        R"({"children": [{"name": "A", "children": [{"name": "B", "children": [{"name": "C"}]}]}, {"name": "B"}]})");
    EXPECT_EQ(FindDeepChild(root.GetTransform(), "B"), &root.Children()[1]->GetTransform());
    // The direct B has no children, so the path must resolve through the B under A, although a
    // plain "B" prefers the direct one.
    EXPECT_EQ(FindDeepChild(root.GetTransform(), "B/C"), &root.Find("C")->GetTransform());
    EXPECT_FALSE(FindDeepChild(root.GetTransform(), "D"));
}

} // namespace
} // namespace Tavrel::Common::Exrensions
