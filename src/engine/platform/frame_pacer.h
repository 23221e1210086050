#pragma once

#include <chrono>
#include <optional>

namespace Engine {

// Measures real frames and holds them to the target rate where the display does not.
class FramePacer {
public:
    // The seconds since the previous frame began; 0 for the first.
    double BeginFrame();
    void WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> _frameStart;
    Clock::time_point _nextFrameDue;
};

} // namespace Engine
