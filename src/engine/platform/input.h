#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace Engine {

// clang-format off
enum class Key : std::uint8_t {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Escape, Backspace, Return,
};
// clang-format on

// The key called "0".."9", "A".."Z", "Space", "Escape", "Backspace" or "Return", in any letter case.
std::optional<Key> KeyFromName(std::string_view name);

// The one pointer (the finger) and the keys, as they stand for the current frame. Positions are screen pixels from
// the bottom left. The window, the driver and tests all feed it through the Queue calls. A frame sees at most one
// press or release, so a click shorter than a frame is spread over two and never lost.
class Input {
public:
    static glm::vec2 PointerPosition();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    // This frame's release was not the player's: the pointer was taken away while held.
    static bool WasPointerCancelled();
    static bool WasKeyPressed(Key key);

    // UTF-8. The window delivers text only while text entry is on, since an input method would swallow the keys.
    static std::string_view TypedText();
    static bool IsTextEntryOn();
    static void SetTextEntryOn(bool on);

    static void QueuePointerMove(glm::vec2 position);
    static void QueuePointerPress(glm::vec2 position);
    // Releases where the pointer is. Harmless when it is not held.
    static void QueuePointerRelease();
    // A release that clicks nothing, for when the game loses the focus or is paused.
    static void QueuePointerCancel();
    static void QueueKeyPress(Key key);
    static void QueueText(std::string_view text);

    // Makes what was queued the state of the new frame.
    static void BeginFrame();
};

} // namespace Engine
