/*
 * Rewrites JSON text in one pass so that numbers too large for a double, raw control characters,
 * bad escapes and invalid UTF-8 inside strings no longer stop a reader. Mender copies everything
 * else unchanged, including other syntax errors. It numbers the strings of the output from 0 in
 * order of appearance, member keys included, and records which were once numbers and which lost
 * content. A caller that counts strings the same way can then ask about each one by its number.
 */
#include "engine/core/readable_json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

namespace Engine {

namespace {

// The same character in two spellings: an escape stands in for a bad escape, raw UTF-8 bytes for a
// bad byte.
constexpr std::string_view REPLACEMENT_ESCAPE = "\\ufffd";
constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t SkipDigits(std::string_view text, size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// Exactly JSON's grammar of a number, so that the run is the token that a reader takes.
bool IsJsonNumber(std::string_view run) {
    size_t i = run.starts_with('-') ? 1 : 0;
    if (i == run.size() || !IsDigit(run[i])) {
        return false;
    }
    // A leading 0 must stand alone, so in "01" the 1 is left over and the final length check
    // fails.
    i = run[i] == '0' ? i + 1 : SkipDigits(run, i);
    if (i < run.size() && run[i] == '.') {
        const size_t fraction = i + 1;
        // At least one digit must follow the point, so "1." is refused; the exponent below has the
        // same rule.
        if ((i = SkipDigits(run, fraction)) == fraction) {
            return false;
        }
    }
    if (i < run.size() && (run[i] == 'e' || run[i] == 'E')) {
        const size_t exponent = i + 1 < run.size() && (run[i + 1] == '+' || run[i + 1] == '-') ? i + 2 : i + 1;
        if ((i = SkipDigits(run, exponent)) == exponent) {
            return false;
        }
    }
    return i == run.size();
}

// The power of ten of the first digit that is not 0, or nothing for a zero. Enough to tell a number too large for a
// double from one too small.
std::optional<int64_t> LeadingPowerOfTen(std::string_view number) {
    // Capping the exponent keeps a very long run of digits from overflowing the integer.
    constexpr int64_t BOUND = 1'000'000'000;
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    int64_t exponent = 0;
    for (const char c : number.substr(exponentAt)) {
        exponent = IsDigit(c) ? std::min(exponent * 10 + (c - '0'), BOUND) : exponent;
    }
    if (number.substr(exponentAt).find('-') != std::string_view::npos) {
        exponent = -exponent;
    }

    const std::string_view significand = number.substr(0, exponentAt);
    const auto digitsBeforePoint =
        static_cast<int64_t>(std::ranges::count_if(significand.substr(0, significand.find('.')), IsDigit));
    int64_t digit = 0;
    for (const char c : significand) {
        if (c > '0' && c <= '9') {
            // For "120e400" this is 3 - 1 - 0 + 400 = 402. For "0.005e3" three zeros come first,
            // giving 1 - 1 - 3 + 3 = 0, as the value is 5.
            return digitsBeforePoint - 1 - digit + exponent;
        }
        digit += IsDigit(c) ? 1 : 0;
    }
    return std::nullopt;
}

bool IsTooLargeForADouble(std::string_view number) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports the same error for overflow and underflow, so the power of ten decides:
    // 1e400 is too large, while 1e-400 is not and stays a number.
    return error == std::errc::result_out_of_range && LeadingPowerOfTen(number).value_or(0) > 0;
}

// The length of the UTF-8 character that starts at `at`, or 0 when the bytes there are none: the ranges of RFC 3629,
// which leave out overlong forms, surrogates and code points beyond U+10FFFF.
size_t Utf8Length(std::string_view text, size_t at) {
    // The range of the lead byte, the range it allows for the second byte, and the total length.
    // Any further bytes must lie in 0x80..0xBF.
    struct Form {
        uint8_t first, last, secondFirst, secondLast;
        size_t length;
    };
    static constexpr Form FORMS[] = {
        {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
        {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
        {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    // Reading past the end gives 0, which is in none of the ranges, so a character cut off by the
    // end of the text is rejected.
    const auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<uint8_t>(text[at + i]) : 0; };
    for (const Form& form : FORMS) {
        if (byte(0) < form.first || byte(0) > form.last) {
            continue;
        }
        bool isWhole = byte(1) >= form.secondFirst && byte(1) <= form.secondLast;
        for (size_t i = 2; i < form.length; ++i) {
            isWhole = isWhole && byte(i) >= 0x80 && byte(i) <= 0xBF;
        }
        return isWhole ? form.length : 0;
    }
    return 0;
}

// The code unit of the escape \uXXXX at `at`, or nothing.
std::optional<uint16_t> UnicodeEscapeAt(std::string_view text, size_t at) {
    // `at` may equal the size of the text but not exceed it, since substr throws beyond that.
    if (text.substr(at, 2) != "\\u" || at + 6 > text.size()) {
        return std::nullopt;
    }
    uint16_t unit = 0;
    const auto [end, error] = std::from_chars(text.data() + at + 2, text.data() + at + 6, unit, 16);
    // Checking the end pointer demands four hex digits; from_chars alone would accept "12G4" as
    // 0x12.
    return error == std::errc{} && end == text.data() + at + 6 ? std::optional(unit) : std::nullopt;
}

bool IsHighSurrogate(uint16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(uint16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A single-use cursor over the text. _at only moves forward, and whatever is emitted is appended
// to _readable. The source is a view and must stay alive until Mend returns, which moves the
// result out.
class Mender {
public:
    explicit Mender(std::string_view json) : _json(json) { _readable.text.reserve(json.size()); }

    ReadableJson Mend() && {
        while (_at < _json.size()) {
            if (_json[_at] == '"') {
                MendString();
            } else if (_json[_at] == '-' || IsDigit(_json[_at])) {
                MendNumber();
            } else {
                Keep(1);
            }
        }
        return std::move(_readable);
    }

private:
    void Keep(size_t length) {
        // substr shortens a length that runs past the end, but _at still advances in full. Mend's
        // loop therefore tests with < rather than for equality.
        _readable.text += _json.substr(_at, length);
        _at += length;
    }

    void Replace(size_t length, std::string_view with) {
        _readable.text += with;
        _at += length;
        _isMended = true;
    }

    void MendNumber() {
        // Takes the longest run of number characters, so "1-2" is one run; it fails the grammar
        // check and is copied as it stands.
        const size_t end = std::min(_json.find_first_not_of("0123456789+-.eE", _at), _json.size());
        const std::string_view run = _json.substr(_at, end - _at);
        if (IsJsonNumber(run) && IsTooLargeForADouble(run)) {
            _readable.text += fmt::format("\"{}\"", run);
            // The quoted number is now a string of the output, so it takes the next string number;
            // otherwise all later ones would be off by one.
            _readable.numbersMadeText.push_back(_strings++);
            _at = end;
        } else {
            Keep(run.size());
        }
    }

    // An unterminated string is copied as it stands, to fail as it would have.
    void MendString() {
        _isMended = false;
        Keep(1);
        while (_at < _json.size() && _json[_at] != '"') {
            const auto byte = static_cast<uint8_t>(_json[_at]);
            if (byte == '\\') {
                MendEscape();
            } else if (byte < ' ') {
                _readable.text += fmt::format("\\u{:04x}", byte);
                ++_at;
            } else if (byte < 0x80) {
                Keep(1);
            } else if (const size_t length = Utf8Length(_json, _at)) {
                Keep(length);
            } else {
                // Only one byte is consumed, so the next is judged afresh and two stray bytes give
                // two replacement characters.
                Replace(1, REPLACEMENT_CHARACTER);
            }
        }
        Keep(1);
        if (_isMended) {
            _readable.mendedStrings.push_back(_strings);
        }
        ++_strings;
    }

    void MendEscape() {
        // A lone backslash ends the text, so there is no second character to look at.
        if (_at + 1 == _json.size()) {
            Keep(1);
            return;
        }
        if (std::string_view("\"\\/bfnrt").find(_json[_at + 1]) != std::string_view::npos) {
            Keep(2);
            return;
        }
        const std::optional<uint16_t> unit = UnicodeEscapeAt(_json, _at);
        if (!unit) {
            Replace(2, REPLACEMENT_ESCAPE);
        } else if (IsHighSurrogate(*unit)) {
            const std::optional<uint16_t> next = UnicodeEscapeAt(_json, _at + 6);
            next&& IsLowSurrogate(*next) ? Keep(12) : Replace(6, REPLACEMENT_ESCAPE);
        } else if (IsLowSurrogate(*unit)) {
            Replace(6, REPLACEMENT_ESCAPE);
        } else {
            Keep(6);
        }
    }

    std::string_view _json;
    ReadableJson _readable;
    size_t _at = 0;
    // Number of strings emitted so far, which is also the number of the one being written.
    size_t _strings = 0;
    bool _isMended = false;
};

} // namespace

ReadableJson ReadableJson::Of(std::string_view json) {
    return Mender(json).Mend();
}

bool ReadableJson::IsNumberMadeText(size_t string) const {
    // Binary search works because Mender appends string numbers in ascending order; both lists
    // must stay sorted.
    return std::ranges::binary_search(numbersMadeText, string);
}

bool ReadableJson::IsMended(size_t string) const {
    return std::ranges::binary_search(mendedStrings, string);
}

} // namespace Engine
