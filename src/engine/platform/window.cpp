/*
 * Opens an SDL window with an OpenGL ES 3.0 context and carries traffic between it and Input,
 * Screen, Haptics and Application. The constructor goes from hints to video, window and context,
 * and undoes a start that fails with StartupError. PumpEvents applies what the game has asked for,
 * then drains SDL's queue into Input, and last reports the drawable size to Screen. Pointer
 * positions are converted on the way from SDL's window units to Screen's pixels.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/startup_error.h"

namespace Engine {
namespace {

// SDL sizes a window without its title bar, so this much of the display's height is held back for
// it.
constexpr int TITLE_BAR_ALLOWANCE = 48;
constexpr glm::ivec2 MINIMUM_SIZE{180, 320};

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Hints come before SDL_InitSubSystem, which reads them while it chooses and starts the driver.
void StartVideo(Window::Kind kind) {
    // Otherwise SDL would turn an interrupt or terminate signal into a quit event, which waits for
    // the next pump.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that gives the window focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (kind == Window::Kind::Offscreen) {
        // Override priority beats an SDL_VIDEODRIVER in the environment; the default priority used
        // for a visible window yields to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format("no display to open a window on ({})", SDL_GetError()));
}

// Needs video to be running. A usable height of 768 leaves 720, if the default is at least that
// tall, and the width follows in the default's proportions.
glm::ivec2 SizeThatFitsDisplay() {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return Screen::DEFAULT_SIZE;
    const int height = std::clamp(bounds.h - TITLE_BAR_ALLOWANCE, MINIMUM_SIZE.y, Screen::DEFAULT_SIZE.y);
    return {height * Screen::DEFAULT_SIZE.x / Screen::DEFAULT_SIZE.y, height};
}

// Frames are built off screen and copied here, so the surface needs colour only.
void RequestPixelFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // SDL asks for a depth buffer unless told otherwise.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Compares first, so that SDL is called on a change and not at every pump.
void FollowTextEntry() {
    if (Input::IsTextEntryOn() == static_cast<bool>(SDL_IsTextInputActive()))
        return;
    if (Input::IsTextEntryOn())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace

// A constructor that throws gets no destructor call, so whatever Open had acquired is released
// here before the error goes on.
Window::Window(Kind kind, const std::string& title, std::optional<glm::ivec2> size) {
    try {
        Open(kind, title, size);
    } catch (const StartupError&) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(Kind kind, const std::string& title, std::optional<glm::ivec2> size) {
    StartVideo(kind);
    const glm::ivec2 wanted = size.value_or(kind == Kind::Visible ? SizeThatFitsDisplay() : Screen::DEFAULT_SIZE);
    const Uint32 flags = kind == Kind::Visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    RequestPixelFormat();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                               flags | SDL_WINDOW_OPENGL);
    // A missing window leaves the context null too, so both failures end in the one throw below.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        throw StartupError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    // Screen knows its real size before the constructor returns.
    UpdateScreenSize();
    if (kind == Kind::Offscreen)
        return;

    SDL_SetWindowMinimumSize(_window, MINIMUM_SIZE.x, MINIMUM_SIZE.y);
    SDL_GL_SetSwapInterval(1);
    // SDL turns text input on with video on a desktop; it stays off until Input wants it.
    SDL_StopTextInput();
    ConnectHaptics();
}

// Works on a half-opened window, as null members are skipped. The motor goes first because it uses
// _haptic, and the context goes before its window.
void Window::Close() {
    if (_haptic) {
        Haptics::SetMotor(nullptr);
        SDL_HapticClose(_haptic);
    }
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

// Vibration is optional: any failure here just leaves Haptics without a motor.
void Window::ConnectHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0)
        return;
    _haptic = SDL_HapticOpen(0);
    if (!_haptic || SDL_HapticRumbleInit(_haptic) != 0)
        return;
    // The motor holds this object's address, which is why Close must take it back.
    Haptics::SetMotor([this](HapticPulse pulse) {
        SDL_HapticRumblePlay(_haptic, pulse.strength, static_cast<Uint32>(pulse.milliseconds));
    });
}

void Window::PumpEvents(std::chrono::milliseconds patience) {
    ApplyRequestedResolution();
    FollowTextEntry();
    // With a null event SDL waits but leaves the event queued, so the loop below still gets it.
    if (patience.count() > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    UpdateScreenSize();
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::ApplyRequestedResolution() {
    const auto resolution = Screen::TakeRequestedResolution();
    if (!resolution)
        return;
    // The size goes first, since real full screen picks its display mode by the window's size.
    SDL_SetWindowSize(_window, resolution->size.x, resolution->size.y);
    SDL_SetWindowFullscreen(_window, resolution->fullScreen ? SDL_WINDOW_FULLSCREEN : 0);
}

// On a high-density display the drawable has more pixels than the window has units.
void Window::UpdateScreenSize() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    Screen::SetSize(size);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    case SDL_MOUSEMOTION:
        Input::QueuePointerMove(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::QueuePointerPress(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::QueuePointerRelease();
        break;
    case SDL_TEXTINPUT:
        Input::QueueText(event.text.text);
        break;
    case SDL_KEYDOWN:
        // A held key counts once, and keys that KeyFromName does not know are dropped.
        if (const auto key = KeyFromName(SDL_GetKeyName(event.key.keysym.sym)); key && !event.key.repeat)
            Input::QueueKeyPress(*key);
        break;
    default:
        break;
    }
}

void Window::HandleWindowEvent(int type) {
    switch (type) {
    case SDL_WINDOWEVENT_MINIMIZED:
        _minimized = true;
        // The release may never reach a window that is out of sight, so the press is called off.
        Input::QueuePointerCancel();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _minimized = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::QueuePointerCancel();
        break;
    default:
        break;
    }
}

// SDL counts down from the top, Screen up from the bottom. With a 360x640 window and a 720x1280
// drawable, (90, 160) becomes (90, 480) and then (180, 960).
glm::vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return glm::vec2(x, size.y - y) * glm::vec2(Screen::Size()) / glm::vec2(size);
}

} // namespace Engine
