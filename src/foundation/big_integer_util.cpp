/*
 * Converts big integers to short texts with letter units and back, and parses plain decimal text.
 * Units count in letters without a zero digit: A is 1, Z is 26 and AA is 27, each step being three
 * more decimal digits. Parsing splits the text into digits and letters, reads the digits with
 * TryParse and multiplies by a power of ten. What ToUnitString cuts off is lost, so 1234 becomes
 * 1.23A and reads back as 1230.
 */
#include "foundation/big_integer_util.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/collection_extensions.h"
#include "foundation/math_util.h"

namespace Halvora::Util {

namespace {

constexpr size_t DIGITS_PER_UNIT = 3;
// Four letters already stand for more than a million digits; longer units would only exhaust the memory.
constexpr size_t MAX_UNIT_LETTERS = 4;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsUnitLetter(char c) {
    return c >= BigIntegerUtil::ALPHABET_START_CHAR &&
           c < BigIntegerUtil::ALPHABET_START_CHAR + BigIntegerUtil::ALPHABET_COUNT;
}

// Builds the letters from the last to the first. Subtracting 1 before both the remainder and the
// division makes up for the missing zero digit: 26 gives Z and stops, while 27 gives A, carries 1
// and becomes AA. Unit 0 gives no letters.
std::string UnitLetters(size_t unit) {
    std::string letters;
    for (; unit > 0; unit = (unit - 1) / BigIntegerUtil::ALPHABET_COUNT) {
        letters.insert(
            0, 1, static_cast<char>(BigIntegerUtil::ALPHABET_START_CHAR + (unit - 1) % BigIntegerUtil::ALPHABET_COUNT));
    }
    return letters;
}

// The inverse of UnitLetters: AB is 1 * 26 + 2 = 28. SplitUnitText has already limited the length
// and the letters, which keeps the sum within an int.
int UnitNumber(std::string_view letters) {
    int unit = 0;
    int place = static_cast<int>(letters.size());
    for (const char letter : letters) {
        unit += (letter - BigIntegerUtil::ALPHABET_START_CHAR + 1) *
                MathUtil::PowInt(BigIntegerUtil::ALPHABET_COUNT, --place);
    }
    return unit;
}

// For 12.3B this holds digits 123, one fraction digit and the letters B. The letters are a view
// into the parsed text, so that text must outlive this.
struct UnitText {
    std::string digits;
    size_t fractionDigits = 0;
    std::string_view letters;
};

std::optional<UnitText> SplitUnitText(std::string_view text) {
    // Without any letters the search gives npos, which min turns into the text's length, leaving
    // the letters empty.
    const size_t unitStart = std::min(text.find_first_not_of("0123456789."), text.size());
    UnitText parts;
    parts.letters = text.substr(unitStart);
    bool isAfterPoint = false;
    for (const char c : text.substr(0, unitStart)) {
        if (c == '.') {
            isAfterPoint = true;
            continue;
        }
        parts.digits += c;
        parts.fractionDigits += isAfterPoint ? 1 : 0;
    }

    const bool isValid = unitStart > 0 && parts.digits.size() <= DIGITS_PER_UNIT &&
                         parts.letters.size() <= MAX_UNIT_LETTERS && std::ranges::all_of(parts.letters, IsUnitLetter);
    return isValid ? std::optional(parts) : std::nullopt;
}

} // namespace

std::string BigIntegerUtil::ToUnitString(const BigInteger& self) {
    if (self < 0) {
        return "-" + ToUnitString(-self);
    }
    std::string digits = self.str();
    if (digits.size() <= DIGITS_PER_UNIT) {
        return digits;
    }

    std::string text = digits.substr(0, DIGITS_PER_UNIT);
    // The number of digits before the point, from 1 to 3: 12345 has five digits, so (5 - 1) % 3 +
    // 1 = 2 and the text is 12.3A. With 3 there is no point, as in 123A for 123456.
    const size_t leadingDigits = (digits.size() - 1) % DIGITS_PER_UNIT + 1;
    if (leadingDigits < DIGITS_PER_UNIT) {
        text.insert(leadingDigits, 1, '.');
    }
    return text + UnitLetters((digits.size() - 1) / DIGITS_PER_UNIT);
}

BigInteger BigIntegerUtil::ParseFromUnitString(std::string_view str) {
    if (str.empty()) {
        return 0;
    }
    const std::optional<UnitText> parts = SplitUnitText(str);
    if (!parts) {
        Engine::Log::Warning("[ParseFromDigitString] Is Not Unit String!\n\nValue: {}", str);
        return 0;
    }
    // A lone point passes the split but leaves no digits, so this can still fail.
    const std::optional<BigInteger> value = TryParse(parts->digits);
    if (!value) {
        Engine::Log::Warning("[ParseFromDigitString] Failed to Parse!\n\nValue: {}", str);
        return 0;
    }
    if (parts->letters.empty()) {
        return *value;
    }
    // The fraction digits already stand in the value, so they use up some of the unit's zeros:
    // 1.23A is 123 with 1 * 3 - 2 = 1 zero, or 1230. At most three digits, and so at most three
    // fraction digits, keep this from going below zero.
    const auto zeros = static_cast<unsigned>(UnitNumber(parts->letters) * DIGITS_PER_UNIT - parts->fractionDigits);
    return *value * pow(BigInteger(10), zeros);
}

std::optional<BigInteger> BigIntegerUtil::TryParse(std::string_view text) {
    text = CollectionExtensions::Trim(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.empty() || !std::ranges::all_of(text, IsDigit)) {
        return std::nullopt;
    }
    // A leading zero would make the library read the digits as octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // At least one digit is left here, since the trimming stops before the last one: 007 becomes 7
    // and 000 becomes 0.
    const BigInteger value{std::string(text)};
    return isNegative ? -value : value;
}

} // namespace Halvora::Util
