#pragma once

#include "engine/core/math.h"

#include <boost/describe/enum.hpp>

namespace Engine {

// One of the nine points of a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) * 0.5F;
}

// Margins are left, bottom, right, top.
inline Rect Inset(const Rect& rect, Vec4 margins) {
    return {rect.min + Vec2(margins.x, margins.y), rect.size - Vec2(margins.x + margins.z, margins.y + margins.w)};
}

// A rectangle of that size, aligned within the area.
inline Rect Align(Vec2 size, const Rect& area, Vec2 fraction) {
    return {area.min + (area.size - size) * fraction, size};
}

} // namespace Engine
