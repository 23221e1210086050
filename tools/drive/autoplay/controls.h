#pragma once

#include "drive/driver.h"
#include "foundation/namespaces.h"

#include <functional>
#include <utility>

namespace Engine {
class GameObject;
}

namespace Drive {

// Thrown out of whatever the autoplayer is doing, in the frame in which its goal is reached.
struct GoalReached {};

// The autoplayer's only way of acting on the game: one finger, and waiting.
class Controls {
public:
    Controls(Driver& driver, std::function<bool()> goal) : _driver(driver), _goal(std::move(goal)) {}

    void Frame();
    void Wait(double seconds);
    // False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

    // Holds the joypad toward a direction of the world for one frame.
    void Steer(Engine::Vec3 direction);
    void Lift();

    // These are false when the finger cannot get at the button. One in a list is scrolled into view first.
    bool Tap(Engine::GameObject* button);
    bool Tap(std::string_view buttonName);
    // Presses the button, drags toward a direction of the world and lets go.
    bool Flick(std::string_view buttonName, Engine::Vec3 direction);

private:
    void ScrollTo(Engine::GameObject& item);

    Driver& _driver;
    std::function<bool()> _goal;
};

} // namespace Drive
