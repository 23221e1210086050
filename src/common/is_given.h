#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Tavrel {

// Units, bullets and effects pass the zero vector for a position or a direction that is not given.
inline bool IsGiven(Vec3 vector) {
    constexpr float ZERO_SQUARED = 1e-10F;
    return SqrLength(vector) >= ZERO_SQUARED;
}

} // namespace Tavrel
