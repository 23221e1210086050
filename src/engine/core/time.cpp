#include "engine/core/time.h"

#include <algorithm>

namespace Engine {

void Time::Advance(double realSeconds) {
    const double step = std::clamp(realSeconds, 0.0, MAX_FRAME_SECONDS);
    _unscaledDelta = static_cast<float>(step);
    _delta = static_cast<float>(step * _scale);
    _scaled += step * _scale;
    _unscaled += step;
    _real += std::max(realSeconds, 0.0);
    ++_frameCount;
}

} // namespace Engine
