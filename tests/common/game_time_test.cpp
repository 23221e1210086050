/*
 * Steps a GameTimer by hand and runs TimeManager on a test engine to pin down when alarms ring and
 * slow motion ends.
 */
#include "common/time/time_manager.h"

#include "support/test_engine.h"

#include "engine/core/time.h"

#include <gmock/gmock.h>

namespace Tavrel {
namespace {

TEST(GameTimer, RingsAfterItsAlarmAndAtMostOnceAStep) {
    GameTimer timer;
    int rings = 0;
    timer.StartTimer(1, &rings, [&] { ++rings; });

    // Reaching the alarm is not enough; time must pass it. After ringing, the timer rests at 1 and
    // the step of 5 adds nothing.
    timer.ElapsedTime(1);
    EXPECT_EQ(rings, 0);
    timer.ElapsedTime(0.25F);
    timer.ElapsedTime(5);
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(timer.Time(), 1);

    timer.SetRepeat(true);
    timer.ReStartTimer();
    // One step takes off one alarm only, so 3.5 leaves 2.5 and a single new ring.
    timer.ElapsedTime(3.5F);
    EXPECT_EQ(rings, 2);
    EXPECT_EQ(timer.Time(), 2.5F);
}

TEST(GameTimer, ReadsWellAtTheEdges) {
    GameTimer timer;
    timer.StartTimer(-7);
    EXPECT_EQ(timer.ElapsedRate(), -1);
    timer.StartTimer(0);
    EXPECT_EQ(timer.ElapsedRate(), 1);
    timer.StartTimer(2);
    timer.SetRemainTime(0.5F);
    // A negative remaining time is ignored; it would otherwise put the time at 2 + 1 = 3.
    timer.SetRemainTime(-1);
    EXPECT_EQ(timer.Time(), 1.5F);
}

TEST(TimeManager, SlowMotionEndsByItselfOnlyAfterInit) {
    Testing::TestEngine engine;
    std::vector<float> announced;
    TimeManager::AddOnTimeScaleChangedEvent(&announced, [&](float scale) { announced.push_back(scale); });

    // Zero seconds starts nothing, so 0.1 is missing from the announced scales.
    TimeManager::StartSlowMotion(0, 0.1F);
    TimeManager::StartSlowMotion(0.5F, 0.25F);
    engine.RunSeconds(1);
    EXPECT_EQ(TimeManager::deltaTime(), Time::DeltaTime() * 0.25F);

    // The half second is long over by now, yet the scale returns to 1 only once Init has run.
    TimeManager::Init();
    engine.RunSeconds(1);
    EXPECT_THAT(announced, testing::ElementsAre(0.25F, 1));
}

} // namespace
} // namespace Tavrel
