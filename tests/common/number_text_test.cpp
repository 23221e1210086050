/*
 * Checks amounts turned into short text and back, along with two estimates and an angle, mostly
 * through tables of input and expected output.
 */
#include "common/extensions/big_numbers.h"
#include "common/extensions/number_text.h"
#include "common/extensions/vectors.h"

#include <gtest/gtest.h>

namespace Tavrel::Common::Exrensions {
namespace {

using Halvora::BigInteger;

TEST(NumberText, ShortAmountsRoundBelowAHundredUnitsAndCutAbove) {
    // Decimals follow the size before rounding, so 9999 becomes 10.00K and not 10.0K. From a
    // hundred units on the rest is cut: 999,999 reads 999K. Millions are the last unit, hence
    // 2147M.
    const std::pair<int, std::string> cases[] = {{-5, "-5"},        {999, "999"},         {1000, "1.00K"},
                                                 {1005, "1.01K"},   {9999, "10.00K"},     {99'999, "100.0K"},
                                                 {999'999, "999K"}, {1'234'567, "1.23M"}, {INT32_MAX, "2147M"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(To1000KFormat(amount), text);
}

TEST(NumberText, EachFormatHasItsDecimalsAndSuffix) {
    // Each index is cast to TextFormatType, so the order here must match the enum's values.
    const std::string texts[] = {"1234.567%", "1234.6%", "1234.57%", "1234.567%", "1234.57/s",
                                 "1,235",     "1234.6",  "1234.57",  "1234.567"};
    for (int type = 0; type < std::ssize(texts); ++type)
        EXPECT_EQ(SetFormat(1234.567F, static_cast<TextFormatType>(type)), texts[type]);
    EXPECT_EQ(SetFormat(-0.04F, TextFormatType::Number_F1), "0.0");
    EXPECT_EQ(SetFormat(BigInteger(-1'234'567), TextFormatType::Number), "-1,234,567");
}

TEST(BigNumbers, LetterUnitsGoBothWays) {
    // 10^81 has 27 groups of three zeros, one more than there are single letters, hence AA.
    const std::pair<BigInteger, std::string> cases[] = {
        {999, "999"}, {-1230, "-1.23A"}, {12'300, "12.3A"}, {123'000'000, "123B"}, {pow(BigInteger(10), 81), "1.00AA"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(ToDigitString(amount), text);
        EXPECT_EQ(ToBigInt(text), amount);
    }
    // Kept out of the table because digits are cut: 1.99A would read back as 1990.
    EXPECT_EQ(ToDigitString(1999), "1.99A");
    // One and two letters give 26 + 676 = 702 units; counted from 0, 701 is ZZ and 702 has none.
    EXPECT_EQ(GetDigitUnit(701) + GetDigitUnit(702), "ZZ??");
    EXPECT_FLOAT_EQ(EstimateRate(1'234'567'890'123, 2'469'135'780'246), 0.5F);
    EXPECT_EQ(EstimateMultiply(10'000, 0.7F), 7000);
}

TEST(Vectors, TheAngleBetweenParallelVectorsIsNeverNaN) {
    // Rounding can push the cosine of parallel vectors just over 1, where acos yields NaN, and NaN
    // fails this comparison.
    for (float x = 0.1F; x < 3; x += 0.1F)
        EXPECT_LT(angleDegree({x, 0.7F}, Vec2(x, 0.7F) * 3.0F), 0.1F);
}

} // namespace
} // namespace Tavrel::Common::Exrensions
