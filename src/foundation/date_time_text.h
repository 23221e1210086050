#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Halvora::Util {

// Writes and reads dates, given as ticks of 100 ns since the start of year 1, whatever the device's locale.
// In a format, a run of y, M, d, H, h (1..12), m or s is that number with at least as many digits, and "tt" is AM or
// PM.
class DateTimeText {
public:
    static constexpr const char* GENERAL_FORMAT = "M/d/yyyy h:mm:ss tt";

    static std::string Format(int64_t ticks, std::string_view format);
    // Nothing unless the whole text matches and names a real date.
    static std::optional<int64_t> Parse(std::string_view text, std::string_view format);
};

} // namespace Halvora::Util
