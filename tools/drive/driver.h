#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/runtime.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <stdexcept>

namespace Engine {
struct ReachableButton;
}

namespace Drive {

using Json = nlohmann::ordered_json;

// A command that cannot be understood, or a goal that was not reached. It ends the run.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a command cannot go on without: the thing itself, or a DriveError that says what is missing.
template <class T>
T& Need(T* thing, const char* missing) {
    if (!thing)
        throw DriveError(missing);
    return *thing;
}

// The game without a window, at a fixed step, and a finger to play it with. Positions are the engine's: screen pixels
// from the bottom left.
class Driver {
public:
    // Loads the first scene.
    explicit Driver(const Engine::RuntimeOptions& options);

    Engine::Runtime& Runtime() { return _runtime; }
    // Chance for whoever plays, apart from the game's own.
    Engine::RandomStream& Chance() { return _chance; }

    // Every frame goes through here. Throws DriveError once the game or a signal has asked to quit.
    void Frame();
    // Puts another way of running a frame in place of Runtime::Step; an empty function brings that back.
    void SetFrameRunner(std::function<void()> runner) { _frameRunner = std::move(runner); }
    void Wait(double seconds);
    // Until the game scene is loaded and the loading screen is gone.
    void Boot();

    // One frame each.
    void Press(Engine::Vec2 position);
    void Move(Engine::Vec2 position);
    void Release();
    void PressKey(Engine::Key key);

    // Lifts the finger if it is down, then presses and releases.
    void Tap(Engine::Vec2 position);
    // The first visible button with that name, or with a path that ends so ("Row/Buy").
    static std::optional<Engine::ReachableButton> FindButton(std::string_view name);

private:
    Engine::Runtime _runtime;
    Engine::RandomStream _chance;
    std::function<void()> _frameRunner;
};

// Between the engine's positions and a screenshot's, which count from the top left. Works both ways.
Engine::Vec2 FlipY(Engine::Vec2 position);

} // namespace Drive
