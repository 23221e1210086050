/*
 * Formats numbers by working on their decimal text. SetFormat supplies the digits, and
 * FormatDecimalText loads them into a Decimal that rounds, groups and joins them with the
 * culture's separators. Decimal reads an optional leading minus, digits and one point, so floats
 * are first written out without an exponent. To1000KFormat shortens an amount and uses the same
 * path for its decimals.
 */
#include "common/extensions/number_text.h"

#include "engine/platform/culture.h"

#include <charconv>

namespace Tavrel::Common::Exrensions {
namespace {

// Rounds digits rather than a binary number, so that 1.005 reads 1.01 and big integers stay exact.
class Decimal {
public:
    explicit Decimal(std::string_view text) : _negative(text.starts_with('-')) {
        text.remove_prefix(_negative ? 1 : 0);
        const std::size_t point = text.find('.');
        _whole = text.substr(0, point);
        if (point != std::string_view::npos)
            _fraction = text.substr(point + 1);
    }

    Decimal& RoundTo(std::size_t decimals) {
        bool carry = _fraction.size() > decimals && _fraction[decimals] >= '5';
        _fraction.resize(decimals, '0');
        // Fraction first, then whole, so a carry runs across the point: 9.996 to two places turns
        // "99" into "00" and "9" into "0", and the leading 1 makes 10.00.
        for (std::string* digits : {&_fraction, &_whole}) {
            for (auto digit = digits->rbegin(); carry && digit != digits->rend(); ++digit) {
                carry = *digit == '9';
                *digit = carry ? '0' : static_cast<char>(*digit + 1);
            }
        }
        if (carry)
            _whole.insert(0, "1");
        return *this;
    }

    // Call it after RoundTo, which expects nothing but digits. Working from the right leaves
    // earlier positions valid: 1234567 is split at 4, then at 1.
    Decimal& Group() {
        constexpr std::size_t GROUP = 3;
        for (std::size_t end = _whole.size(); end > GROUP; end -= GROUP)
            _whole.insert(end - GROUP, Culture::GroupSeparator());
        return *this;
    }

    std::string Text() const {
        // Keeps the minus off a value that was rounded to nothing: -0.004 to two places reads
        // 0.00.
        const bool isZero = (_whole + _fraction).find_first_not_of('0') == std::string::npos;
        return (_negative && !isZero ? "-" : "") + _whole +
               (_fraction.empty() ? "" : Culture::DecimalSeparator() + _fraction);
    }

private:
    bool _negative;
    std::string _whole;
    std::string _fraction;
};

template <class Real>
std::string ShortestDecimalText(Real value) {
    // Room for any finite double in fixed notation, whose largest values have 309 digits before
    // the point.
    char text[400];
    return {text, std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed).ptr};
}

std::string InUnitsOf(int unit, int amount) {
    // From 100 units up the rest is cut, not rounded: 123999 in thousands gives 123. Below that,
    // 12345 gives 12.3 and 1234 gives 1.23.
    if (amount / unit >= 100)
        return std::to_string(amount / unit);
    const float units = static_cast<float>(amount) / static_cast<float>(unit);
    return SetFormat(units, amount / unit >= 10 ? TextFormatType::Number_F1 : TextFormatType::Number_F2);
}

} // namespace

std::string FormatDecimalText(std::string_view decimalText, TextFormatType type) {
    Decimal number(decimalText);
    switch (type) {
    case TextFormatType::Percent:
        return number.Text() + "%";
    case TextFormatType::Percent_F1:
        return number.RoundTo(1).Text() + "%";
    case TextFormatType::Percent_F2:
        return number.RoundTo(2).Text() + "%";
    case TextFormatType::Percent_F3:
        return number.RoundTo(3).Text() + "%";
    case TextFormatType::AtkSpd:
        return number.RoundTo(2).Text() + "/s";
    case TextFormatType::Number:
        return number.RoundTo(0).Group().Text();
    case TextFormatType::Number_F1:
        return number.RoundTo(1).Text();
    case TextFormatType::Number_F2:
        return number.RoundTo(2).Text();
    }
    return number.Text();
}

// Stays in float: 0.1F gives "0.1", where widening to double first would bring out the float's
// error digits.
std::string DecimalText(float value) {
    return ShortestDecimalText(value);
}

std::string DecimalText(double value) {
    return ShortestDecimalText(value);
}

std::string To1000KFormat(int currencyCount) {
    constexpr int THOUSAND = 1'000;
    constexpr int MILLION = 1'000'000;
    // Negative amounts also end here and are written whole.
    if (currencyCount < THOUSAND)
        return std::to_string(currencyCount);
    return currencyCount < MILLION ? InUnitsOf(THOUSAND, currencyCount) + "K" : InUnitsOf(MILLION, currencyCount) + "M";
}

} // namespace Tavrel::Common::Exrensions
