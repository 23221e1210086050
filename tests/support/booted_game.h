#pragma once

#include "app/loader.h"
#include "characters/player/player.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "support/log_capture.h"
#include "support/test_engine.h"
#include "world/game_starter.h"
#include "world/world_manager.h"

#include <gtest/gtest.h>

namespace Testing {

// The point level with `from` that puts `from`'s offset `lift` where the camera shows it at that point of the
// screen.
inline Engine::Vec3 ShownAt(Engine::Vec2 screenPoint, Engine::Vec3 from, Engine::Vec3 lift = {}) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    const auto seen = [&](Engine::Vec3 point) { return Engine::Vec2(camera.WorldToScreenPoint(point + lift)); };
    for (int step = 0; step < 12; ++step) {
        const Engine::Vec2 at = seen(from);
        const glm::mat2 along(seen(from + Engine::VEC_RIGHT) - at, seen(from + Engine::VEC_FORWARD) - at);
        const Engine::Vec2 move = glm::inverse(along) * (screenPoint - at);
        from += Engine::Vec3(move.x, 0, move.y);
    }
    return from;
}

// The real game, in the test's own process, on a new save. By default a test begins with the hero on its feet at the
// start point; one that needs other tables or a stored game overrides Prepare, and may play with `engine` from there.
class BootedGame : public testing::Test {
protected:
    // Before the first frame: the place for engine.AddAsset and for files in engine.DataFolder().
    virtual void Prepare() {}

    void SetUp() override {
        Prepare();
        engine.Runtime().LoadFirstScene();
        ASSERT_TRUE(
            engine.RunUntil([] { return Halvora::Core::Loader::IsDone() && Tavrel::GameStarter::LoadFinished(); }, 30));
        ASSERT_TRUE(engine.RunUntil([] { return Hero().CurrentState() != Tavrel::E_UnitState::StandUp; }));
    }

    static Tavrel::Player& Hero() { return *Tavrel::WorldManager::Player(); }

    // Puts the hero there, and lets the triggers notice.
    void PlaceHero(Engine::Vec3 position) {
        Hero().ForceMove(position);
        engine.RunFrames(2);
    }

    // Holds the joypad at full stretch; x is east and y north.
    void Drag(Engine::Vec2 direction, double seconds) {
        constexpr float STRETCH = 130;
        const Engine::Vec2 middle = Engine::Vec2(Engine::Screen::Size()) * 0.5F;
        Engine::Input::QueuePointerPress(middle);
        engine.RunFrames(1);
        Engine::Input::QueuePointerMove(middle + Engine::Normalized(direction) * STRETCH);
        engine.RunSeconds(seconds);
        Engine::Input::QueuePointerRelease();
        engine.RunFrames(1);
    }

    LogCapture log;
    TestEngine engine;
};

} // namespace Testing
