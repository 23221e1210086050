#pragma once

#include "common/extensions/namespace.h"
#include "foundation/big_integer.h"

#include <string>
#include <string_view>
#include <vector>

// Amounts of any size, with a letter unit for each factor of 1,000: "A" to "Z", then "AA" to "ZZ".
namespace Tavrel::Common::Exrensions {

inline constexpr std::string_view OverDigit = "??";

// The unit at index i stands for 1,000 to the power of i + 1.
const std::vector<std::string>& DigitUnits();
// Empty for a negative index, OverDigit past "ZZ".
std::string GetDigitUnit(int index);
// Keeps three digits and cuts the rest off. A value below `converHuddle`, which counts as at least 1000, is written
// whole.
std::string ToDigitString(const Halvora::BigInteger& self, int converHuddle = 1000);
// A text that is no such amount is logged and gives 0.
Halvora::BigInteger ToBigInt(std::string_view self);
std::string ParseBigIntToDigitString(int self);

// The quotient of the leading nine digits; 0 when the total is 0.
float EstimateRate(const Halvora::BigInteger& self, const Halvora::BigInteger& totalValue);
// The multiplier is taken to four decimals.
Halvora::BigInteger EstimateMultiply(const Halvora::BigInteger& self, float mult);
void ApplyMultiply(Halvora::BigInteger& self, float mult);

} // namespace Tavrel::Common::Exrensions
