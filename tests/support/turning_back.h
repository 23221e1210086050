#pragma once

#include <cmath>

namespace Testing {

// Whether a hero who moved by (x, z) from one look to the next, and then by (nextX, nextZ), turned back the way that he
// came, as one does who rocks between two points: each move is longer than 0.05, which the slowest walk covers three
// times over in a look of a tenth of a second, and the second turns back from the first by more than 120 degrees.
inline bool TurnsBack(double x, double z, double nextX, double nextZ) {
    constexpr double MOVED = 0.05;
    constexpr double TURNED_BACK_COSINE = -0.5;
    const double length = std::hypot(x, z);
    const double nextLength = std::hypot(nextX, nextZ);
    return length > MOVED && nextLength > MOVED && x * nextX + z * nextZ < TURNED_BACK_COSINE * length * nextLength;
}

} // namespace Testing
