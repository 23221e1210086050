/*
 * Measures coroutine waits in whole frames. FramesUntilOver starts a wait on a host object, steps
 * the test engine until it ends, and returns the count or NEVER. Becomes supplies conditions that
 * flip at a known frame, so timed waits, conditions and their combinations can be compared as
 * plain numbers. The signal and Invoke tests step the engine themselves.
 */
#include "foundation/coroutine_util.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "foundation/behaviour_base.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/coroutine_waiter.h"
#include "support/test_engine.h"

namespace Halvora::Util {
namespace {

class Waits : public testing::Test {
protected:
    static constexpr int NEVER = -1;

    int FramesUntilOver(Routine wait) {
        const RoutineHandle handle = host.StartRoutine(std::move(wait));
        int frames = 0;
        // A wait that finishes inside StartRoutine counts as 0 frames. The limit of 100 turns an
        // endless wait into NEVER.
        for (; handle.IsRunning() && frames < 100; ++frames) {
            engine.RunFrames(1);
        }
        // Read before StopAllRoutines, which would make an unfinished wait look finished.
        const bool isOver = !handle.IsRunning();
        host.StopAllRoutines();
        return isOver ? frames : NEVER;
    }

    // Returns the opposite of value until afterFrames frames have passed, then value. Counting
    // starts when the predicate is made, so make it right where the wait starts.
    static CoroutineUtil::Predicate Becomes(bool value, int afterFrames) {
        return [value, frame = Time::FrameCount() + afterFrames] { return (Time::FrameCount() >= frame) == value; };
    }

    // Declared before host, since members are initialised in this order and the host object needs
    // a running engine.
    Testing::TestEngine engine;
    BehaviourBase& host = GameObject::Create("Host").AddComponent<BehaviourBase>();
    // Half a frame short of ten at 60 frames a second, so rounding cannot push the end to frame
    // 11.
    static constexpr double TEN_FRAMES = 9.5 / 60;
};

TEST_F(Waits, FollowTheirOwnClock) {
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSeconds(0)), 0);
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSeconds(TEN_FRAMES)), 10);
    Time::SetScale(0);
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSeconds(TEN_FRAMES)), NEVER);
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSecondsUnscaled(TEN_FRAMES)), 10);
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSecondsRealtime(TEN_FRAMES)), 10);
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitUntil(Becomes(true, 3))), 3);
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitWhile(Becomes(false, 3))), 3);
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitWhile(nullptr)), 0);
}

TEST_F(Waits, CombineADeadlineWithACondition) {
    // One condition flips before the deadline at frame 10 and one after it: "Or" ends at 4 and 10,
    // "And" at 10 and 15.
    for (const int frames : {4, 15}) {
        EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSecondsOrUntil(TEN_FRAMES, Becomes(true, frames))),
                  std::min(frames, 10));
        EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSecondsOrWhile(TEN_FRAMES, Becomes(false, frames))),
                  std::min(frames, 10));
        EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSecondsAndUntil(TEN_FRAMES, Becomes(true, frames))),
                  std::max(frames, 10));
        EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSecondsAndWhile(TEN_FRAMES, Becomes(false, frames))),
                  std::max(frames, 10));
    }
    int calls = 0;
    EXPECT_EQ(FramesUntilOver(CoroutineUtil::WaitForSecondsAndUntil(TEN_FRAMES, [&] { return ++calls > 0; })), 10);
    // The condition is not polled before the time is up.
    EXPECT_EQ(calls, 1);
}

TEST_F(Waits, ASignalLetsOneWaiterThrough) {
    CoroutineWaiter waiter;
    // Two early signals must count as one. If both were kept, the first waiter below would use the
    // spare and the new signal would release the second as well.
    waiter.Signal();
    waiter.Signal();
    EXPECT_EQ(FramesUntilOver(waiter.Wait()), 0);

    const RoutineHandle first = host.StartRoutine(waiter.Wait());
    const RoutineHandle second = host.StartRoutine(waiter.Wait());
    waiter.Signal();
    engine.RunFrames(3);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(Waits, InvokeCallsBackLaterUnlessDeactivated) {
    std::string calls;
    BehaviourExtensions::Invoke(host, [&] { calls += 'a'; });
    BehaviourExtensions::Invoke(host, CoroutineUtil::WaitForSeconds(TEN_FRAMES), [&] { calls += 'b'; });
    EXPECT_EQ(calls, "");
    engine.RunFrames(1);
    EXPECT_EQ(calls, "a");
    engine.RunFrames(9);
    BehaviourExtensions::Invoke(host, [&] { calls += 'c'; });
    // Deactivating the host drops the pending call, so c never arrives.
    host.SetObjectActive(false);
    engine.RunFrames(2);
    EXPECT_EQ(calls, "ab");
}

} // namespace
} // namespace Halvora::Util
