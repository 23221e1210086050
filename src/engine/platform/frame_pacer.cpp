#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace Engine {

double FramePacer::BeginFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> elapsed = now - _frameStart.value_or(now);
    _frameStart = now;
    return elapsed.count();
}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    if (framesPerSecond <= 0)
        return;
    // Counted from when the frame was due, so that oversleeping does not add up; time lost is not made good.
    _nextFrameDue = std::max(_nextFrameDue + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(_nextFrameDue);
}

} // namespace Engine
