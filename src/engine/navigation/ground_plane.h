#pragma once

#include "engine/core/math.h"

namespace Engine {

// Between the world and the map seen from above, whose y is the world's z.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 FromGround(Vec2 point) {
    return {point.x, 0, point.y};
}

} // namespace Engine
