/*
 * Turns requests into frames of the game. Input is queued first and a frame is then run to take it
 * in, and every such frame passes through Frame, where the quit check and a replaced runner apply
 * to all alike.
 */
#include "drive/driver.h"

#include "app/loader.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

#include <fmt/format.h>

namespace Drive {

using namespace Engine;
using Halvora::Core::Loader;

namespace {
constexpr double BOOT_LIMIT_SECONDS = 60;
}

// The inverted seed keeps the player's stream from starting on the game's own seed, yet repeats
// with it.
Driver::Driver(const RuntimeOptions& options) : _runtime(options), _chance(~options.seed.value_or(0)) {
    _runtime.LoadFirstScene();
}

void Driver::Frame() {
    if (Application::IsQuitRequested())
        throw DriveError("the game has quit");
    if (_frameRunner)
        _frameRunner();
    else
        _runtime.Step();
}

void Driver::Wait(double seconds) {
    // Rounds to the nearest whole frame, so less than half a step runs none.
    for (auto frames = std::llround(seconds / Runtime::FIXED_STEP); frames > 0; --frames)
        Frame();
}

void Driver::Boot() {
    const double deadline = Time::UnscaledNow() + BOOT_LIMIT_SECONDS;
    while (!Loader::IsDone() && Time::UnscaledNow() < deadline)
        Frame();
    // The loop also ends at the deadline, so success is checked again, along with the active
    // scene.
    if (!Loader::IsDone() || Scene::ActiveIndex() != Loader::NextSceneIdx)
        throw DriveError("the game scene was not reached");
}

void Driver::Press(Vec2 position) {
    Input::QueuePointerPress(position);
    Frame();
}

void Driver::Move(Vec2 position) {
    Input::QueuePointerMove(position);
    Frame();
}

void Driver::Release() {
    Input::QueuePointerRelease();
    Frame();
}

void Driver::PressKey(Key key) {
    Input::QueueKeyPress(key);
    Frame();
}

void Driver::Tap(Vec2 position) {
    if (Input::IsPointerHeld())
        Release();
    Press(position);
    Release();
}

std::optional<ReachableButton> Driver::FindButton(std::string_view name) {
    // The slash makes "Buy" match "Row/Buy" but not "Row/QuickBuy". One is put before the path
    // too, so an object without a parent can match.
    const std::string ending = fmt::format("/{}", name);
    for (const ReachableButton& button : UiSystem::ReachableButtons()) {
        if (("/" + button.object->Path()).ends_with(ending))
            return button;
    }
    return std::nullopt;
}

Vec2 FlipY(Vec2 position) {
    return {position.x, static_cast<float>(Screen::Height()) - position.y};
}

} // namespace Drive
