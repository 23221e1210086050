/*
 * Plays random input within a fixed budget of frames. Run picks actions by weight until one frame
 * is left, and the actions spend the budget through the class's own Frame, which refuses to touch
 * that last one. All chance comes from the driver's stream, so the game's own is not drawn on.
 */
#include "drive/monkey.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui_system.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr int MAX_IDLE_FRAMES = 30;
constexpr int MAX_DRAG_FRAMES = 150;
constexpr float DRAG_TURN_CHANCE = 0.03F;
constexpr float PAUSE_IN_DRAG_CHANCE = 0.002F;
// Forward mostly; a player can also set the clock back.
constexpr double CLOCK_JUMPS[] = {1, 10, 60, 600, 3600, 86400, -60, -3600};

class Monkey {
public:
    Monkey(Driver& driver, int frames) : _driver(driver), _chance(driver.Chance()), _framesLeft(frames) {}

    // The last frame lifts the finger, which an action cut short may have left down. With a budget
    // of 1 that is all that happens; with 0 nothing does.
    void Run() {
        while (_framesLeft > 1)
            (this->*PickAction())();
        if (_framesLeft > 0)
            _driver.Release();
    }

private:
    using Action = void (Monkey::*)();

    Action PickAction() {
        constexpr std::pair<int, Action> PERCENTAGES[] = {{35, &Monkey::TapButton}, {15, &Monkey::TapAnywhere},
                                                          {30, &Monkey::Drag},      {15, &Monkey::Idle},
                                                          {3, &Monkey::Pause},      {2, &Monkey::JumpClock}};
        // The roll runs from 0 to 99 and the weights add up to 100. A roll of 40 less 35 leaves 5,
        // less 15 is below zero, so TapAnywhere is taken.
        int roll = _chance.Range(0, 100);
        for (const auto& [percentage, action] : PERCENTAGES) {
            roll -= percentage;
            if (roll < 0)
                return action;
        }
        return &Monkey::Idle;
    }

    // The last frame is kept for lifting the finger.
    void Frame() {
        // Actions need not watch the budget: once it is spent, their remaining frames do nothing.
        if (_framesLeft <= 1)
            return;
        --_framesLeft;
        _driver.Frame();
    }

    // Braces evaluate from left to right, so x is always drawn before y and a seed gives the same
    // points again.
    Vec2 Anywhere() { return Vec2{_chance.Value(), _chance.Value()} * Vec2(Screen::Size()); }

    void Press(Vec2 position) {
        Input::QueuePointerPress(position);
        Frame();
    }

    void Release() {
        Input::QueuePointerRelease();
        Frame();
    }

    void TapAnywhere() {
        Press(Anywhere());
        Release();
    }

    void TapButton() {
        const std::vector<ReachableButton> buttons = UiSystem::ReachableButtons();
        if (buttons.empty())
            return TapAnywhere();
        Press(buttons[static_cast<std::size_t>(_chance.Range(0, static_cast<int>(buttons.size())))].point);
        Release();
    }

    void Drag() {
        constexpr float EASING = 0.2F;
        Vec2 position = Anywhere();
        Vec2 goal = Anywhere();
        Press(position);
        for (int frames = _chance.Range(1, MAX_DRAG_FRAMES); frames > 0; --frames) {
            if (_chance.Value() < DRAG_TURN_CHANCE)
                goal = Anywhere();
            // Pauses with the finger still down, in the middle of the drag.
            if (_chance.Value() < PAUSE_IN_DRAG_CHANCE)
                Pause();
            // Covers a fifth of the remaining way each frame: from 100 pixels away to 80, then 64.
            position = Lerp(position, goal, EASING);
            Input::QueuePointerMove(position);
            Frame();
        }
        Release();
    }

    void Idle() {
        for (int frames = _chance.Range(1, MAX_IDLE_FRAMES); frames > 0; --frames)
            Frame();
    }

    // The clock jumps between the two notices and no frame runs, as if the player had left the
    // game and come back later.
    void Pause() {
        _driver.Runtime().SetPaused(true);
        JumpClock();
        _driver.Runtime().SetPaused(false);
    }

    void JumpClock() {
        _driver.Runtime().SkipWallClock(CLOCK_JUMPS[_chance.Range(0, static_cast<int>(std::size(CLOCK_JUMPS)))]);
    }

    Driver& _driver;
    RandomStream& _chance;
    int _framesLeft;
};

} // namespace

void RunMonkey(Driver& driver, int frames) {
    Monkey(driver, frames).Run();
}

} // namespace Drive
