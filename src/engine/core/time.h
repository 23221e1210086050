#pragma once

#include <cstdint>

namespace Engine {

// The frame clocks, in seconds. They move only when the frame loop advances them, so the same steps give the same game.
class Time {
public:
    // A longer frame slows the game down instead of making it jump.
    static constexpr double MAX_FRAME_SECONDS = 0.1;

    static float DeltaTime() { return _delta; }
    static float UnscaledDeltaTime() { return _unscaledDelta; }
    static double Now() { return _scaled; }
    static double UnscaledNow() { return _unscaled; }
    // Neither scaled nor capped.
    static double RealNow() { return _real; }
    static std::int64_t FrameCount() { return _frameCount; }

    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

    // Begins a frame that comes this long after the previous one.
    static void Advance(double realSeconds);

private:
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _scale = 1;
    static inline double _scaled = 0;
    static inline double _unscaled = 0;
    static inline double _real = 0;
    static inline std::int64_t _frameCount = 0;
};

} // namespace Engine
