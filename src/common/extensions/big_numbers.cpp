/*
 * Writes amounts of any size as three digits and a letter unit, reads such texts back, and scales
 * or compares amounts. Text and multiplication work on decimal digits, so the big integers do not
 * pass through a float there; EstimateRate does convert, after cutting both values down.
 */
#include "common/extensions/big_numbers.h"

#include "common/extensions/number_text.h"
#include "engine/core/log.h"
#include "foundation/big_integer_util.h"

namespace Tavrel::Common::Exrensions {
namespace {

using Halvora::BigInteger;

constexpr int LETTERS = 26;
constexpr int DIGITS_PER_UNIT = 3;
constexpr std::string_view UNIT_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Moves the point of a decimal text to the right and cuts off what is still behind it.
std::optional<BigInteger> ShiftPoint(std::string_view number, std::size_t places) {
    const std::size_t point = number.find('.');
    std::string fraction(point == std::string_view::npos ? "" : number.substr(point + 1));
    // Pads or cuts to exactly the given places: "1.23" moved by 3 gives 1230, "1.2345" gives 1234.
    fraction.resize(places, '0');
    return Halvora::Util::BigIntegerUtil::TryParse(std::string(number.substr(0, point)) + fraction);
}

} // namespace

const std::vector<std::string>& DigitUnits() {
    static const std::vector<std::string> units = [] {
        std::vector<std::string> texts;
        for (const char letter : UNIT_LETTERS)
            texts.push_back({letter});
        for (const char first : UNIT_LETTERS)
            for (const char second : UNIT_LETTERS)
                texts.push_back({first, second});
        return texts;
    }();
    return units;
}

std::string GetDigitUnit(int index) {
    if (index < 0)
        return {};
    return index < std::ssize(DigitUnits()) ? DigitUnits()[index] : std::string(OverDigit);
}

std::string ToDigitString(const BigInteger& self, int converHuddle) {
    if (self < 0)
        return "-" + ToDigitString(-self, converHuddle);
    // The floor of 1000 leaves at least four digits for the code below, so the unit index cannot
    // be negative.
    if (self < std::max(converHuddle, 1000))
        return SetFormat(self, TextFormatType::Number);

    // 12345678 has exponent 7: the digits "123" get the point after 7 % 3 + 1 = 2 of them, and
    // index 7 / 3 - 1 = 1 is "B", giving "12.3B".
    const std::string digits = self.str();
    const int exponent = static_cast<int>(digits.size()) - 1;
    std::string shown = digits.substr(0, DIGITS_PER_UNIT);
    if (const int wholeDigits = exponent % DIGITS_PER_UNIT + 1; wholeDigits < DIGITS_PER_UNIT)
        shown.insert(wholeDigits, ".");
    return shown + GetDigitUnit(exponent / DIGITS_PER_UNIT - 1);
}

BigInteger ToBigInt(std::string_view self) {
    const std::string_view number = self.substr(0, self.find_last_not_of(UNIT_LETTERS) + 1);
    if (number.empty())
        return 0;
    const std::string_view unit = self.substr(number.size());
    // Counts factors of 1,000 with no letter for zero: "A" is 1, "Z" 26, "AA" 27, one more than
    // the index in DigitUnits.
    std::size_t units = 0;
    for (const char letter : unit)
        units = units * LETTERS + UNIT_LETTERS.find(letter) + 1;

    const std::optional<BigInteger> value =
        unit.size() <= 2 ? ShiftPoint(number, units * DIGITS_PER_UNIT) : std::nullopt;
    if (!value)
        Log::Error("[Exrensions.ToBigInt] \"{}\" is not an amount", self);
    return value.value_or(0);
}

std::string ParseBigIntToDigitString(int self) {
    return ToDigitString(self);
}

float EstimateRate(const BigInteger& self, const BigInteger& totalValue) {
    constexpr std::size_t KEPT_DIGITS = 9;
    if (totalValue == 0)
        return 0;
    const std::size_t length = std::max({self.str().size(), totalValue.str().size(), KEPT_DIGITS});
    // One cut for both keeps their ratio: 5 * 10^20 of 10^21 becomes 5 * 10^7 over 10^8, or 0.5.
    const BigInteger cut = pow(BigInteger(10), static_cast<unsigned>(length - KEPT_DIGITS));
    const auto divisor = static_cast<float>(totalValue / cut);
    return static_cast<float>(self / cut) / (divisor != 0 ? divisor : 1);
}

BigInteger EstimateMultiply(const BigInteger& self, float mult) {
    // Multiplies before dividing, so the fraction is dropped just once, at the end: 7 by 1.25 is 7
    // * 12500 / 10000 = 8.
    return self * ShiftPoint(DecimalText(mult), 4).value_or(0) / 10'000;
}

void ApplyMultiply(BigInteger& self, float mult) {
    self = EstimateMultiply(self, mult);
}

} // namespace Tavrel::Common::Exrensions
