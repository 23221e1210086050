/*
 * Fills in the options a test left open, builds the runtime from them and steps it by hand. Time
 * passes only through Step, so seconds are first turned into a count of fixed steps.
 */
#include "support/test_engine.h"

#include "engine/core/resources.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/input.h"
#include "support/paths.h"

#include <cmath>

namespace Testing {
namespace {

using namespace Engine;

RuntimeOptions Completed(RuntimeOptions options, const TemporaryFolder& data) {
    if (options.application.productName.empty())
        options.application.productName = "Test";
    if (options.application.dataFolder.empty())
        options.application.dataFolder = data.Path();
    if (options.assetsFolder.empty())
        options.assetsFolder = SourceFolder() + "/assets";
    options.seed = options.seed.value_or(1);
    options.clock = options.clock.value_or(WallClock::ToTicks({.year = 2026, .hour = 10}));
    return options;
}

int FramesIn(double seconds) {
    // Rounding to the nearest keeps a quotient that falls just short of a whole number from losing
    // a frame.
    return static_cast<int>(std::lround(seconds / Runtime::FIXED_STEP));
}

} // namespace

// The runtime's options take the path of _data, so _data has to be declared, and so built, before
// _runtime.
TestEngine::TestEngine(RuntimeOptions options) : _runtime(Completed(std::move(options), _data)) {
    Resources::AddRoot(SourceFolder() + "/tests/fixtures");
    Resources::AddRoot(_assets.Path());
}

void TestEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        _runtime.Step();
}

void TestEngine::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first step and again after the last, so a limit of 0
    // tests it once and steps nothing.
    for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0)
            return false;
        _runtime.Step();
    }
    return true;
}

void TestEngine::Tap(glm::vec2 position) {
    Input::QueuePointerPress(position);
    Input::QueuePointerRelease();
    RunFrames(2);
}

} // namespace Testing
