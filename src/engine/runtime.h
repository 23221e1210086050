#pragma once

#include "engine/platform/application.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace Engine {

class DataFolderLock;
class Renderer;
class SoundDevice;
class Window;

struct RuntimeOptions {
    enum class Sound { Silent, Speakers, Loopback };

    ApplicationInfo application;
    // Empty means the folder "assets" beside or above the program.
    std::filesystem::path assetsFolder;
    // Without a window, a hidden surface is made when the first frame is drawn.
    bool window = false;
    std::optional<glm::ivec2> size;
    Sound sound = Sound::Silent;
    // Without these, chance and the calendar are the machine's. A given clock (ticks) advances with the frames.
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> clock;
};

// The running engine: starts its systems, steps them in the one order of a frame, and ends them. The game, the driver,
// tests and benchmarks all go through it. There is one at a time.
class Runtime {
public:
    static constexpr double FIXED_STEP = 1.0 / 60;

    // Throws StartupError.
    explicit Runtime(RuntimeOptions options);
    // An orderly quit: components get their notice while everything still stands, then the scene is destroyed.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Loads scene 0 at once. Throws StartupError when it cannot be loaded.
    void LoadFirstScene();
    // Runs frames in real time in the window until a quit is asked for. Minimising pauses.
    void Run();

    // A whole frame without drawing.
    void Step(double seconds = FIXED_STEP);

    // The three parts of a frame, for callers that draw or time them. Drawing changes nothing in the game.
    void Simulate(double seconds);
    Renderer& Draw();
    void EndFrame();

    // Draws the scene as it stands, for code that wants a picture in a run that may not be drawing. Null when there is
    // no runtime or no graphics.
    static Renderer* TryDraw();

    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    // The wall clock jumps, and from then on advances with the frames.
    void SkipWallClock(double seconds);

private:
    void OpenSurface();
    void OpenSound();

    RuntimeOptions _options;
    std::unique_ptr<DataFolderLock> _lock;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SoundDevice> _sound;
    bool _paused = false;
};

} // namespace Engine
