/*
 * Plays one complete scene from a tap on its button to the reward. The tap sets the walker off,
 * navigation leads it to the trigger, and the trigger switches the reward on, which ends the wait.
 * Sound, particles and triangle counts are then checked for traces of what happened on the way.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/define_component.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// The only code in the scene: it walks to its goal when told to, and sets off the reward on arriving.
class Errand : public Component {
    DECLARE_COMPONENT(Errand, Component)

public:
    int steps = 0;

    void SetOff() {
        GetComponent<NavAgent>()->SetDestination(_goal->Position());
        GetComponent<Animator>()->CrossFade("Move", 0.1F);
    }
    void CountStep() { ++steps; }
    void OnTriggerEnter(Collider&) override {
        GetComponent<Animator>()->CrossFade("Wave", 0.1F);
        _reward->SetActive(true);
    }

private:
    Ref<Transform> _goal;
    Ref<GameObject> _reward;
};

// SetOff and CountStep have no caller in the code, so the scene's data has to reach them by name
// through this list. Renaming one breaks that link.
DEFINE_COMPONENT(Errand, _goal, _reward, SetOff, CountStep)

// Every system of the engine in one scene, through the real frame.
TEST(Showcase, ATapSendsTheWalkerRoundTheRockIntoTheTrigger) {
    const Testing::LogCapture log;
    Testing::TestEngine engine({.sound = RuntimeOptions::Sound::Loopback});
    Scene::Load("showcase/Showcase");
    engine.RunFrames(2);
    const auto buttons = UiSystem::ReachableButtons();
    ASSERT_EQ(buttons.size(), 1U);
    const Errand& walker = *Scene::FindComponent<Errand>();
    const GameObject& reward = *Scene::Find("Reward");
    // Counted before the tap, while the reward is not yet showing, for comparison at the end.
    const int trianglesBefore = engine.Runtime().Draw().Stats().triangles;

    engine.Tap(buttons.front().point);
    // Distance is measured from the world origin. The condition below keeps the smallest value of
    // the whole walk, so a straight line through the middle would fail the check.
    float closestToRock = 100;
    ASSERT_TRUE(engine.RunUntil([&] {
        closestToRock = std::min(closestToRock, glm::length(walker.GetTransform().Position()));
        return reward.IsActiveSelf();
    }));
    EXPECT_GT(closestToRock, 0.8F);
    EXPECT_GE(walker.steps, 2);

    // With loopback the test draws the samples itself; a peak above 500 tells real sound from
    // silence.
    std::vector<std::int16_t> heard(SoundDevice::LOOPBACK_RATE / 2);
    SoundDevice::Current()->Render(heard);
    EXPECT_GT(std::ranges::max(heard), 500);

    engine.RunSeconds(0.5);
    EXPECT_FALSE(reward.GetComponent<ParticleSystem>()->Particles().empty());
    EXPECT_GT(engine.Runtime().Draw().Stats().triangles, trianglesBefore);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace Engine
