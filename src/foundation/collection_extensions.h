#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Halvora::Util {

// Tolerant conversions from text. None depends on the locale: white space around the value and a leading sign are
// accepted, the decimal separator is the point, and text that does not parse or does not fit gives the fallback.
class CollectionExtensions {
public:
    // Also true for exactly the text "null".
    static bool IsNullOrEmpty(std::string_view str) { return str.empty() || str == "null"; }
    static bool IsNullOrEmpty(const char* str) { return !str || IsNullOrEmpty(std::string_view(str)); }

    static bool EqualsIgnoringCase(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view text);

    // T is bool, float, double or a fixed-width integer.
    template <class T>
    static std::optional<T> TryParse(std::string_view text);

    static bool BoolValue(std::string_view o, bool fallback) { return TryParse<bool>(o).value_or(fallback); }
    static float FloatValue(std::string_view o, float fallback) { return TryParse<float>(o).value_or(fallback); }
    static double DoubleValue(std::string_view o, double fallback) { return TryParse<double>(o).value_or(fallback); }
    static int8_t SbyteValue(std::string_view o, int8_t fallback) { return TryParse<int8_t>(o).value_or(fallback); }
    static int16_t ShortValue(std::string_view o, int16_t fallback) { return TryParse<int16_t>(o).value_or(fallback); }
    static int IntValue(std::string_view o, int fallback) { return TryParse<int>(o).value_or(fallback); }
    static int64_t LongValue(std::string_view o, int64_t fallback) { return TryParse<int64_t>(o).value_or(fallback); }
    static uint8_t ByteValue(std::string_view o, uint8_t fallback) { return TryParse<uint8_t>(o).value_or(fallback); }
    static uint16_t UshortValue(std::string_view o, uint16_t fallback) {
        return TryParse<uint16_t>(o).value_or(fallback);
    }
    static uint32_t UintValue(std::string_view o, uint32_t fallback) {
        return TryParse<uint32_t>(o).value_or(fallback);
    }
    static uint64_t UlongValue(std::string_view o, uint64_t fallback) {
        return TryParse<uint64_t>(o).value_or(fallback);
    }

    // Keeps empty pieces, so the empty text is one empty piece.
    static std::vector<std::string> Split(std::string_view s, char separator);
    // As Split, but a text that IsNullOrEmpty accepts has no pieces.
    static std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

    // A piece that does not parse gives 0 or false.
    template <class T>
    static std::vector<T> ToList(std::string_view s, char separator = ',') {
        std::vector<T> values;
        for (const std::string& piece : ToStringList(s, separator)) {
            values.push_back(TryParse<T>(piece).value_or(T{}));
        }
        return values;
    }
    static std::vector<bool> ToBoolList(std::string_view s, char separator = ',');
    static std::vector<int> ToIntList(std::string_view s, char separator = ',');
    static std::vector<int64_t> ToLongList(std::string_view s, char separator = ',');
    static std::vector<float> ToFloatList(std::string_view s, char separator = ',');
    static std::vector<double> ToDoubleList(std::string_view s, char separator = ',');

    // Shuffles with the game's seeded random numbers.
    template <class List>
    static void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            using std::swap;
            swap(list[last], list[Engine::Random::Range(0, last + 1)]);
        }
    }
};

} // namespace Halvora::Util
