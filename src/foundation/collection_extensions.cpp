/*
 * Parses numbers, booleans and separated lists from text without using the locale. TryParse trims
 * its input and passes it to the boolean or the number parser, and an empty optional means
 * failure. The list functions split the text and parse piece by piece through the header's ToList,
 * so one bad piece does not spoil the rest.
 */
#include "foundation/collection_extensions.h"

#include <algorithm>
#include <charconv>

namespace Halvora::Util {

namespace {

// Changes only the ASCII letters A to Z; other bytes, such as those of UTF-8 letters, must match
// exactly.
char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (CollectionExtensions::EqualsIgnoringCase(text, "true")) {
        return true;
    }
    return CollectionExtensions::EqualsIgnoringCase(text, "false") ? std::optional(false) : std::nullopt;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // from_chars would take "inf" and "nan", and refuses a plus sign.
    const size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The first digit or point must come right after the optional sign. This also turns away empty
    // text, and +-5, which would otherwise read as -5 once the plus is removed.
    if (text.find_first_of("0123456789.") != signLength) {
        return std::nullopt;
    }
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: 12abc fails, and so does 1.5 for an integer, where reading
    // stops at the point. Values out of range fail as well, such as 300 for uint8_t, and so does a
    // minus sign for an unsigned type.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool CollectionExtensions::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

// The result is a view into the given text and must not outlive it. Text of nothing but white
// space gives an empty view.
std::string_view CollectionExtensions::Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

template <class T>
std::optional<T> CollectionExtensions::TryParse(std::string_view text) {
    // The branch is chosen at compile time because from_chars has no overload for bool.
    if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(Trim(text));
    } else {
        return ParseNumber<T>(Trim(text));
    }
}

// The template's body is visible only in this source file, so other files can link only against
// the types instantiated here. A new type needs its own line.
template std::optional<bool> CollectionExtensions::TryParse(std::string_view);
template std::optional<float> CollectionExtensions::TryParse(std::string_view);
template std::optional<double> CollectionExtensions::TryParse(std::string_view);
template std::optional<int8_t> CollectionExtensions::TryParse(std::string_view);
template std::optional<int16_t> CollectionExtensions::TryParse(std::string_view);
template std::optional<int32_t> CollectionExtensions::TryParse(std::string_view);
template std::optional<int64_t> CollectionExtensions::TryParse(std::string_view);
template std::optional<uint8_t> CollectionExtensions::TryParse(std::string_view);
template std::optional<uint16_t> CollectionExtensions::TryParse(std::string_view);
template std::optional<uint32_t> CollectionExtensions::TryParse(std::string_view);
template std::optional<uint64_t> CollectionExtensions::TryParse(std::string_view);

std::vector<std::string> CollectionExtensions::Split(std::string_view s, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = s.find(separator); end != std::string_view::npos; end = s.find(separator)) {
        pieces.emplace_back(s.substr(0, end));
        s.remove_prefix(end + 1);
    }
    // What follows the last separator is always added, even when empty, so there is one piece more
    // than there are separators: "a,,b" gives a, an empty piece and b, and "a," gives a and an
    // empty piece.
    pieces.emplace_back(s);
    return pieces;
}

std::vector<std::string> CollectionExtensions::ToStringList(std::string_view s, char separator) {
    return IsNullOrEmpty(s) ? std::vector<std::string>{} : Split(s, separator);
}

std::vector<bool> CollectionExtensions::ToBoolList(std::string_view s, char separator) {
    return ToList<bool>(s, separator);
}

// A bad piece keeps its place as 0, so positions still match the text: "1,x,3" gives 1, 0, 3.
std::vector<int> CollectionExtensions::ToIntList(std::string_view s, char separator) {
    return ToList<int>(s, separator);
}

// Needed for values beyond 32 bits: 3000000000 is kept here, while ToIntList would give 0 for it.
std::vector<int64_t> CollectionExtensions::ToLongList(std::string_view s, char separator) {
    return ToList<int64_t>(s, separator);
}

std::vector<float> CollectionExtensions::ToFloatList(std::string_view s, char separator) {
    return ToList<float>(s, separator);
}

std::vector<double> CollectionExtensions::ToDoubleList(std::string_view s, char separator) {
    return ToList<double>(s, separator);
}

} // namespace Halvora::Util
