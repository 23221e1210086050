#pragma once

#include "engine/runtime.h"
#include "support/temporary_folder.h"

#include <functional>

namespace Testing {

// The real engine without a window, on a fresh data folder, a fixed seed and a fixed calendar. It sees the game's
// assets, then tests/fixtures, then what the test writes with AddAsset; later ones hide earlier ones.
class TestEngine {
public:
    // Only what the options leave open is filled in.
    explicit TestEngine(Engine::RuntimeOptions options = {});

    Engine::Runtime& Runtime() { return _runtime; }
    const TemporaryFolder& DataFolder() const { return _data; }
    // The name is a resource path with its extension.
    void AddAsset(const std::string& name, std::string_view bytes) const { _assets.Write(name, bytes); }

    void RunFrames(int count);
    void RunSeconds(double seconds);
    // False when the condition still fails after that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    // A frame of press and a frame of release, in screen pixels from the bottom left.
    void Tap(glm::vec2 position);

private:
    TemporaryFolder _data;
    TemporaryFolder _assets;
    Engine::Runtime _runtime;
};

} // namespace Testing
