#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;
union SDL_Event;
struct _SDL_Haptic;

namespace Engine {

// The surface that holds the OpenGL ES 3.0 context: a resizable portrait window on the desktop, with the mouse as
// the finger, or a hidden one that needs no display. It feeds Input, Screen and Haptics.
class Window {
public:
    enum class Kind { Visible, Offscreen };

    // Without a size it takes the default one, or what fits the display. Throws StartupError.
    Window(Kind kind, const std::string& title, std::optional<glm::ivec2> size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands on what the user did since the last call, waiting up to `patience` for the first thing.
    void PumpEvents(std::chrono::milliseconds patience = {});
    bool IsMinimized() const { return _minimized; }
    void Present();

private:
    void Open(Kind kind, const std::string& title, std::optional<glm::ivec2> size);
    void Close();
    void ConnectHaptics();
    void ApplyRequestedResolution();
    void UpdateScreenSize();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int type);
    glm::vec2 ToScreen(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    _SDL_Haptic* _haptic = nullptr;
    bool _minimized = false;
};

} // namespace Engine
