/*
 * Takes a command line apart from the front. _rest is the unread part and never starts with a
 * blank, so IsEmpty truly means that no word is left. Words are views into the caller's line,
 * which must outlive them.
 */
#include "drive/arguments.h"

#include "drive/driver.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace Drive {
namespace {

constexpr std::string_view BLANKS = " \t\r";

template <class T>
T Parse(std::string_view word, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // Reading stops at the first unfit character, so "12x" fails on end. The negated range also
    // turns away a NaN, for which both comparisons are false.
    if (error != std::errc() || end != word.end() || !(value >= min && value <= max))
        throw DriveError(fmt::format("'{}' is not a {} from {} to {}", word,
                                     std::is_integral_v<T> ? "whole number" : "number", min, max));
    return value;
}

} // namespace

std::string_view Arguments::Word() {
    if (IsEmpty())
        throw DriveError("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(BLANKS));
    _rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
}

bool Arguments::Accept(std::string_view word) {
    // Reads from a copy, so that a different word stays unread.
    if (IsEmpty() || Arguments(*this).Word() != word)
        return false;
    Word();
    return true;
}

double Arguments::Number(double min, double max) {
    return Parse(Word(), min, max);
}

int Arguments::Integer(int min, int max) {
    return Parse(Word(), min, max);
}

std::string_view Arguments::Rest() {
    if (IsEmpty())
        throw DriveError("an argument is missing");
    // Empties _rest, so a following ExpectEnd passes.
    const std::string_view rest = std::exchange(_rest, {});
    return rest.substr(0, rest.find_last_not_of(BLANKS) + 1);
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty())
        throw DriveError(fmt::format("unexpected '{}'", _rest));
}

void Arguments::SkipBlanks() {
    // When only blanks are left, npos is cut down to the size and all of them go.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(BLANKS), _rest.size()));
}

} // namespace Drive
