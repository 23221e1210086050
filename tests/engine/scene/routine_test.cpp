/*
 * Checks when the coroutines of a component resume and what ends them. The routines note the frame
 * number at each Mark, so a test reads their timing from a list of numbers, with RunFrames
 * supplying frames of a sixteenth of a second.
 */
#include "engine/scene/probe.h"

#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

class RoutineTest : public BareSceneTest {
protected:
    void Mark() { frames.push_back(Time::FrameCount()); }

    Routine Co_Mark() {
        Mark();
        co_return;
    }

    Routine Co_Waits() {
        co_await Co_Mark();
        co_await WaitForSeconds(0);
        Mark();
        co_await NextFrame();
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await WaitForSeconds(0.25);
        Mark();
    }

    // Taken by value, the action lives in the coroutine and is still there after the wait.
    Routine Co_Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        Mark();
    }

    Routine Co_Nest(std::function<void()> action) {
        co_await Co_Do(std::move(action));
        co_await Co_Mark();
    }

    static Routine Co_Hold([[maybe_unused]] std::shared_ptr<void> held) { co_await NextFrame(); }

    Component& owner = GameObject::Create("Owner").AddComponent<Component>();
    std::vector<std::int64_t> frames;
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndOnlyRealWaitsCostFrames) {
    const RoutineHandle handle = owner.StartRoutine(Co_Waits());
    EXPECT_THAT(frames, ElementsAre(0, 0));
    EXPECT_TRUE(handle.IsRunning());

    RunFrames(10);
    // The nested routine and the wait of zero seconds cost nothing: 0, 0. The next frame is 1 and
    // its end still 1; 0.25 seconds are four frames more, which gives 5.
    EXPECT_THAT(frames, ElementsAre(0, 0, 1, 1, 5));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OneThatEndsItselfFromANestedRoutineFinishesThatStepAndNoMore) {
    RoutineHandle handle;
    // Deactivation comes last, since an inactive owner would refuse the next routine. The one mark
    // expected is that after the action; the outer routine's own must not follow.
    const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { owner.StopAllRoutines(); },
                                          [&] { owner.SetObjectActive(false); }};
    for (const auto& way : ways) {
        frames.clear();
        handle = owner.StartRoutine(Co_Nest(way));
        RunFrames(3);
        EXPECT_EQ(frames.size(), 1U);
    }
}

TEST_F(RoutineTest, AStaleHandleStopsNothingElse) {
    // Co_Mark finishes inside StartRoutine, so this handle is out of date at once.
    RoutineHandle stale = owner.StartRoutine(Co_Mark());
    const RoutineHandle fresh = owner.StartRoutine(Co_Waits());
    stale.Stop();
    EXPECT_TRUE(fresh.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGoodAndRefusesNewOnes) {
    owner.StartRoutine(Co_Nest([] {}));
    owner.SetObjectActive(false);
    const Testing::LogCapture log;
    owner.StartRoutine(Co_Mark());
    owner.SetObjectActive(true);

    RunFrames(2);
    EXPECT_THAT(frames, ElementsAre());
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(RoutineTest, WhatADyingRoutineHeldSeesTheWholeBranchInactive) {
    const GameObject& child = GameObject::Create("Child", &owner.GetTransform());
    bool childWasActive = true;
    // A shared pointer made from null and a deleter still calls the deleter when its last owner
    // goes, here as the stopped routine gives up its argument.
    owner.StartRoutine(Co_Hold({nullptr, [&](void*) { childWasActive = child.IsActiveInHierarchy(); }}));

    owner.SetObjectActive(false);
    EXPECT_FALSE(childWasActive);
}

} // namespace
} // namespace Engine
