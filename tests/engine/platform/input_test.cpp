/*
 * Queues pointer and key events, then checks how successive BeginFrame calls hand them out as
 * state that lasts one frame.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Input, ClickShorterThanAFrameIsSpreadOverTwo) {
    Input::QueuePointerPress({10, 20});
    Input::QueuePointerMove({30, 40});
    Input::QueuePointerRelease();
    Input::QueuePointerRelease();

    // Takes the press and leaves the rest queued, so a frame sees the pointer held at the place of
    // the click. The next call takes the move and the release, and the surplus release has no
    // effect.
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 20));

    Input::BeginFrame();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(30, 40));

    Input::BeginFrame();
    EXPECT_FALSE(Input::WasPointerReleased() || Input::WasPointerPressed());
}

TEST(Input, KeysAreNamedAndLastOneFrame) {
    EXPECT_EQ(KeyFromName("7"), Key::Digit7);
    EXPECT_EQ(KeyFromName("k"), Key::K);
    EXPECT_EQ(KeyFromName("SPACE"), Key::Space);
    EXPECT_FALSE(KeyFromName("Left Shift"));

    Input::QueueKeyPress(Key::K);
    Input::BeginFrame();
    EXPECT_TRUE(Input::WasKeyPressed(Key::K));
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasKeyPressed(Key::K));
}

} // namespace Engine
