#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tavrel {

// Amounts come from save files too, so arithmetic on them stops at the ends of the range instead of wrapping round.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

} // namespace Tavrel
