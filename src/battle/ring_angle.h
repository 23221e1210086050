#pragma once

#include <cstddef>

namespace Tavrel::ArcadeWorld::Battle {

// Where one of `count` followers stands round the hero, in degrees from straight ahead. Together they take the share
// `spread` of the circle, centred behind.
inline float RingAngle(std::size_t index, std::size_t count, float spread) {
    constexpr float FULL_CIRCLE = 360;
    constexpr float BEHIND = 180;
    const float step = spread * FULL_CIRCLE / static_cast<float>(count);
    return BEHIND + step * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

} // namespace Tavrel::ArcadeWorld::Battle
