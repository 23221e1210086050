#pragma once

#include "engine/platform/input.h"
#include "engine/scene/templates.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Testing {

// A running engine with a screen canvas to put widgets on. Any error line that the test leaves in `log` fails it.
class UiTest : public ::testing::Test {
protected:
    // The widgets are a comma-separated list of objects as a template writes them. Runs one frame.
    void Show(const std::string& widgets) {
        const std::string name = "Canvas" + std::to_string(++_canvasCount);
        engine.AddAsset(name + ".template.json",
                        R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": [)" + widgets + "]}");
        canvas = &Engine::Instantiate(*Engine::Templates::Load(name));
        engine.RunFrames(1);
    }

    Engine::GameObject& Object(std::string_view name) const { return *Engine::Ref(canvas->Find(name)); }

    template <class T>
    T& Get(std::string_view name) const {
        return *Engine::Ref(Object(name).GetComponent<T>());
    }

    void Press(Engine::Vec2 point) {
        Engine::Input::QueuePointerPress(point);
        engine.RunFrames(1);
    }

    void Move(Engine::Vec2 point) {
        Engine::Input::QueuePointerMove(point);
        engine.RunFrames(1);
    }

    void Release() {
        Engine::Input::QueuePointerRelease();
        engine.RunFrames(1);
    }

    void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

    TestEngine engine;
    LogCapture log;
    Engine::Ref<Engine::GameObject> canvas;

private:
    // Loaded templates are cached for the life of the process.
    static inline int _canvasCount = 0;
};

inline ::testing::AssertionResult IsNear(Engine::Vec2 actual, Engine::Vec2 expected, float tolerance = 0.01F) {
    if (glm::distance(actual, expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
}

inline ::testing::AssertionResult IsNear(const Engine::Rect& actual, const Engine::Rect& expected) {
    if (IsNear(actual.min, expected.min) && IsNear(actual.size, expected.size))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is (" << actual.min.x << ", " << actual.min.y << ") and "
                                         << actual.size.x << " x " << actual.size.y;
}

} // namespace Testing
