/*
 * Pins the arithmetic of the number, vector and transform helpers, above all where inputs leave
 * the ordinary range: negative values, zero divisors, empty ranges and overflow. The number and
 * vector tests call static functions and need no setup. The transform tests first create a test
 * engine, then build real game objects in it and read the result back from them.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "foundation/transform_extensions.h"
#include "foundation/vector_extensions.h"
#include "support/test_engine.h"

namespace Halvora::Util {
namespace {

TEST(MathUtil, WrapsClampsAndDivides) {
    EXPECT_EQ(MathUtil::Repeat(-1.0, 3.0), 2);
    // Going 4 along a range of 3 means 3 up and 1 back, which ends at 2.
    EXPECT_EQ(MathUtil::PingPong(4, 3), 2);
    EXPECT_EQ(MathUtil::Repeat(7, 3, true), 1);
    EXPECT_EQ(MathUtil::Lerp(10, 20, 1.5f), 20);
    // Halfway is -2.5, and the integer result is -2, not -3.
    EXPECT_EQ(MathUtil::Lerp(0, -5, 0.5), -2);
    // 2 to the 31st is one more than an int holds and wraps to the minimum; a negative exponent
    // yields 1.
    EXPECT_EQ(MathUtil::PowInt(2, 31), INT_MIN);
    EXPECT_EQ(MathUtil::PowInt(2, -3), 1);

    int rest = 0;
    // A zero divisor does not trap: the quotient is 0 and the whole dividend becomes the rest.
    EXPECT_EQ(MathUtil::DivRem(7, 0, rest), 0);
    EXPECT_EQ(rest, 7);
    float fraction = 0;
    // The quotient is floored, so the rest is not negative: -7 = -4 * 2 + 1.
    EXPECT_EQ(MathUtil::DivRem(-7.0f, 2.0f, fraction), -4);
    EXPECT_EQ(fraction, 1);

    // With both ends equal there is no width to divide by, so the result is a step: 0 below the
    // point, 1 at it.
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(5, 5, 4.9f), 0);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(5, 5, 5), 1);
    // 2.5 lies 0.75 of the way from 10 down to 0, and 0.75 of 8 is 6.
    EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(10, 0, 2.5f, 0, 8), 6);
}

TEST(VectorExtensions, WorksComponentByComponent) {
    EXPECT_EQ(VectorExtensions::SqrDistance(Vec3(1, 2, 3), Vec3(2, 4, 5)), 9);
    EXPECT_EQ(VectorExtensions::CalcBezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vec3(1, 1, 0));
    // The weights at a quarter are 27, 27, 9 and 1 sixty-fourths, so x = 8 * 10 / 64 and y = 4 *
    // 36 / 64.
    EXPECT_EQ(VectorExtensions::CalcBezier({0, 0, 0}, {0, 4, 0}, {8, 4, 0}, {8, 0, 0}, 0.25f), Vec3(1.25f, 2.25f, 0));
    // Unlike DivRem, the remainder takes the sign of the dividend; a zero divisor leaves its
    // component as it was.
    EXPECT_EQ(VectorExtensions::Remainder(Vec2(-7, 7), Vec2(2, 2)), Vec2(-1, 1));
    EXPECT_EQ(VectorExtensions::Remainder(glm::ivec2(-7, 7), glm::ivec2(2, 0)), glm::ivec2(-1, 7));
    EXPECT_EQ(VectorExtensions::Clamp01(Vec4(-1, 0.5f, 2, 1)), Vec4(0, 0.5f, 1, 1));
}

TEST(TransformExtensions, FacesATargetWithoutTilting) {
    const Testing::TestEngine engine;
    Transform& transform = GameObject::Create("Turret").GetTransform();
    transform.SetPosition({1, 0, 1});
    // The offset to the target is (4, 9, 0); without its height it points straight right.
    TransformExtensions::LookAt_OnlyYAxis(transform, Vec3(5, 9, 1));
    EXPECT_LT(VectorExtensions::SqrDistance(transform.Forward(), VEC_RIGHT), 1e-9f);
}

TEST(TransformExtensions, SetsAnchorsAndPivotsByName) {
    const Testing::TestEngine engine;
    RectTransform& rect = GameObject::Create("Panel").AddComponent<RectTransform>();
    TransformExtensions::SetPivot(rect, TransformExtensions::PivotType::RightMiddle);
    TransformExtensions::SetAnchor(rect, TransformExtensions::AnchorType::TopStretch);
    EXPECT_EQ(Vec4(rect.AnchorMin(), rect.AnchorMax()), Vec4(0, 1, 1, 1));
    TransformExtensions::SetAnchor(rect, TransformExtensions::AnchorType::CenterBottom);
    EXPECT_EQ(Vec4(rect.AnchorMin(), rect.AnchorMax()), Vec4(0.5f, 0, 0.5f, 0));
    // The pivot was set before both anchor changes and must survive them.
    EXPECT_EQ(rect.Pivot(), Vec2(1, 0.5f));
}

} // namespace
} // namespace Halvora::Util
