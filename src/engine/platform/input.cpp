/*
 * Collects pointer, key and text input in queues and turns it into a state that holds still during
 * a frame. BeginFrame publishes all queued text and keys at once, but replays pointer events only
 * until the pointer goes from held to not held or back, and leaves the rest for later frames.
 * Presses and releases are not stored: the queries find them by comparing held with heldLastFrame.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// Return is the last key and has the value 39, so this is 40. A key added after Return would fall
// outside the bitsets.
constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Return) + 1;

struct PointerEvent {
    enum class Kind { Move, Press, Release, Cancel };
    Kind kind;
    glm::vec2 position;
};

struct InputState {
    std::vector<PointerEvent> queuedPointer;
    std::bitset<KEY_COUNT> queuedKeys;
    std::bitset<KEY_COUNT> pressedKeys;
    glm::vec2 position{0.0f};
    bool held = false;
    bool heldLastFrame = false;
    bool cancelled = false;
    bool textEntryOn = false;
    std::string queuedText;
    std::string typedText;
};

InputState state;

// Release and Cancel carry no position of their own, so the pointer stays where it last was.
void Apply(const PointerEvent& event) {
    state.cancelled = event.kind == PointerEvent::Kind::Cancel;
    if (event.kind == PointerEvent::Kind::Move || event.kind == PointerEvent::Kind::Press)
        state.position = event.position;
    if (event.kind != PointerEvent::Kind::Move)
        state.held = event.kind == PointerEvent::Kind::Press;
}

// std::toupper is undefined for negative values other than EOF, and a plain char may be negative,
// hence the cast.
int Upper(char letter) {
    return std::toupper(static_cast<unsigned char>(letter));
}

} // namespace

// For "c", the letter is 'C', two after 'A', and the result is Key::A + 2, which is Key::C. This
// relies on digits and letters being in unbroken order in the enum.
std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        const int letter = Upper(name.front());
        if (letter >= '0' && letter <= '9')
            return static_cast<Key>(static_cast<int>(Key::Digit0) + letter - '0');
        if (letter >= 'A' && letter <= 'Z')
            return static_cast<Key>(static_cast<int>(Key::A) + letter - 'A');
    }
    constexpr std::pair<std::string_view, Key> NAMED_KEYS[] = {
        {"Space", Key::Space}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace}, {"Return", Key::Return}};
    for (const auto& [keyName, key] : NAMED_KEYS) {
        if (std::ranges::equal(name, keyName, {}, Upper, Upper))
            return key;
    }
    return std::nullopt;
}

glm::vec2 Input::PointerPosition() {
    return state.position;
}
bool Input::IsPointerHeld() {
    return state.held;
}
bool Input::WasPointerPressed() {
    return state.held && !state.heldLastFrame;
}
bool Input::WasPointerReleased() {
    return !state.held && state.heldLastFrame;
}
bool Input::WasPointerCancelled() {
    // The cancelled mark stays set until the next pointer event, so it counts only in the frame of
    // the release.
    return WasPointerReleased() && state.cancelled;
}

bool Input::WasKeyPressed(Key key) {
    return state.pressedKeys[static_cast<std::size_t>(key)];
}

std::string_view Input::TypedText() {
    return state.typedText;
}

bool Input::IsTextEntryOn() {
    return state.textEntryOn;
}

void Input::SetTextEntryOn(bool on) {
    state.textEntryOn = on;
}

void Input::QueuePointerMove(glm::vec2 position) {
    state.queuedPointer.push_back({PointerEvent::Kind::Move, position});
}
void Input::QueuePointerPress(glm::vec2 position) {
    state.queuedPointer.push_back({PointerEvent::Kind::Press, position});
}
void Input::QueuePointerRelease() {
    state.queuedPointer.push_back({PointerEvent::Kind::Release, {}});
}
void Input::QueuePointerCancel() {
    state.queuedPointer.push_back({PointerEvent::Kind::Cancel, {}});
}

void Input::QueueKeyPress(Key key) {
    // Several presses of one key between two frames count as one.
    state.queuedKeys.set(static_cast<std::size_t>(key));
}

void Input::QueueText(std::string_view text) {
    state.queuedText += text;
}

void Input::BeginFrame() {
    state.typedText = std::exchange(state.queuedText, {});
    state.pressedKeys = std::exchange(state.queuedKeys, {});
    // Must be noted before the events are applied, since the loop stops at the first difference
    // from it.
    state.heldLastFrame = state.held;

    auto next = state.queuedPointer.begin();
    // With Press, Move and Release queued while not held, this frame applies Press and stops; the
    // next one applies Move and Release. Events that change nothing, such as a release while not
    // held, do not end the loop.
    while (next != state.queuedPointer.end() && state.held == state.heldLastFrame)
        Apply(*next++);
    state.queuedPointer.erase(state.queuedPointer.begin(), next);
}

} // namespace Engine
