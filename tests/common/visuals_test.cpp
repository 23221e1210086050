/*
 * Moves a decoration and runs a dissolve inside a started game, then compares what is visible
 * after a set number of frames or seconds.
 */
#include "common/time/time_manager.h"
#include "engine/animation/spring_reactor.h"
#include "engine/render/mesh_renderer.h"
#include "support/booted_game.h"
#include "support/spawn.h"

namespace Tavrel {
namespace {

using Decorations = Testing::BootedGame;

TEST_F(Decorations, ShowWithinSightAndBounceWithinReach) {
    GameObject& plant = Testing::Spawn(R"({
        "components": {"SpringEnableManager": {"_model": "Model", "_springList": ["Model"]}},
        "children": [{"name": "Model", "active": false, "components": {"SpringReactor": {"enabled": false}}}]})");
    const GameObject& model = *plant.Find("Model");
    // The distances bracket two limits, sight between 22.9 and 23.1 and reach between 1.9 and 2.1.
    // The walk crosses both inward and outward, so switching off is checked as well as switching
    // on.
    const struct {
        float distance;
        bool shown, bounces;
    } walk[] = {{23.1F, false, false}, {22.9F, true, false}, {1.9F, true, true},
                {2.1F, true, false},   {1, true, true},      {30, false, false}};
    for (const auto& [distance, shown, bounces] : walk) {
        plant.GetTransform().SetPosition(Hero().Position() + Vec3(distance, 0, 0));
        engine.RunFrames(2);
        EXPECT_EQ(model.IsActiveSelf(), shown) << distance;
        EXPECT_EQ(model.GetComponent<SpringReactor>()->IsEnabled(), bounces) << distance;
    }
}

TEST_F(Decorations, ADissolveRunsOnGameTimeAndItsWaitCutsItShort) {
    const Material& material = Testing::Spawn(R"({"components": {"MeshRenderer": {"model": "Models/Characters/CH_Lamb"},
                                                                 "DissolveAnimPlayer": {"_renderer": "."}}})")
                                   .GetComponent<MeshRenderer>()
                                   ->GetMaterial();
    // Three seconds at a quarter of the speed are 0.75 game seconds, which bring the cutoff to
    // about 0.25. At an even rate, two further seconds at full speed would pass 0.9, yet the
    // cutoff must stop at 0.5.
    TimeManager::StartSlowMotion(999, 0.25F);
    engine.RunSeconds(3);
    EXPECT_NEAR(material.cutoff, 0.25F, 0.02F);
    TimeManager::EndSlowMotion();
    engine.RunSeconds(2);
    EXPECT_FLOAT_EQ(material.cutoff, 0.5F);
}

} // namespace
} // namespace Tavrel
