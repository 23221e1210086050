/*
 * Checks the engine's small value helpers at their edges: rotations, curves, random ranges, the
 * frame clock and calendar ticks.
 */
#include "engine/core/codec.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

TEST(Rotations, AreLeftHandedAndSurviveDegenerateLooks) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * VEC_FORWARD, VEC_RIGHT), 1e-5F);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({38, 200, 15})), Vec3(38, 200, 15)), 1e-2F);
    // A zero direction has no heading, and straight up or down runs along the up axis, where a
    // plain cross product would vanish.
    EXPECT_EQ(LookRotation(VEC_ZERO), QUAT_IDENTITY);
    for (const Vec3& direction : {-VEC_UP, VEC_UP, -VEC_FORWARD, Normalized(Vec3(1, -2, 3))})
        EXPECT_LT(glm::distance(LookRotation(direction) * VEC_FORWARD, direction), 1e-5F);
}

TEST(AnimationCurve, PassesThroughItsKeysWithoutOvershootingAPeak) {
    const DataFile file = DataFile::Parse("[[0, 0], [0.25, 1], [1, 0]]", "curve");
    const auto curve = ReadAs<AnimationCurve>(file.Root());

    EXPECT_FLOAT_EQ(curve.Evaluate(0.25F), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 0);
    for (int i = 0; i <= 100; ++i)
        EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.0F);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 4, 10).Evaluate(1), 4);
}

TEST(Random, IntegerRangesLeaveOutTheUpperBound) {
    std::set<int> seen;
    // With three possible values, 200 draws leave practically no chance that one is missed.
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Time, CapsALongFrameAndScalesOnlyGameTime) {
    Time::SetScale(0.5F);
    // A frame of 3 s is cut to MAX_FRAME_SECONDS and then halved by the scale for game time; real
    // time keeps the full 3. The checks read totals, so the clock must start at zero.
    Time::Advance(3);
    EXPECT_DOUBLE_EQ(Time::Now(), Time::MAX_FRAME_SECONDS / 2);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), Time::MAX_FRAME_SECONDS);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 3);
}

TEST(WallClock, CountsTicksFromTheYearOneAndKeepsToTheCalendar) {
    EXPECT_EQ(WallClock::ToTicks({1970, 1, 1}), 621'355'968'000'000'000);
    // 3661 s are 1 h, 1 min and 1 s, which carry 23:00 on 28 February past midnight into the leap
    // day.
    const CalendarTime leap = WallClock::ToCalendar(WallClock::AddSeconds(WallClock::ToTicks({2028, 2, 28, 23}), 3661));
    EXPECT_EQ(std::tuple(leap.month, leap.day, leap.hour, leap.minute, leap.second), std::tuple(2, 29, 0, 1, 1));
    // A sum too large for the tick count is held at MAX_TICKS instead of overflowing.
    EXPECT_EQ(WallClock::AddSeconds(INT64_MAX, 1e300), WallClock::MAX_TICKS);
}

} // namespace
} // namespace Engine
