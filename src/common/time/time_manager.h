#pragma once

#include "common/time/game_timer.h"
#include "engine/scene/routine.h"

namespace Tavrel::Common {

// The time base of gameplay: the frame time under slow motion, stop motion and the game speed. Its timers run only
// after Init, which the game never calls: there a slow motion lasts until EndSlowMotion, and no seconds tick.
// Listeners are given as to an Event.
class TimeManager {
public:
    static float deltaTime();
    static float TimeScale() { return _stopMotionTimer.TimeOver() ? _timeScale * _gameSpeed : 0; }
    static float GameSpeed() { return _gameSpeed; }
    static void SetGameSpeed(float gameSpeed);

    // A second slow motion replaces the first. A duration of 0 or less starts nothing.
    static void StartSlowMotion(float time, float timeScaleMult);
    static void EndSlowMotion();
    static void StartStopMotion(float time);
    static void EndStopMotion();
    static void ResetManager();
    static void Init();

    static Routine WaitForSecondsWithSlowMotion(float sec);

    static void AddOnTick_SecondsEvent(auto... action) { _onTick_Seconds.Add(action...); }
    static void RemoveOnTick_SecondsEvent(auto... action) { _onTick_Seconds.Remove(action...); }
    static void AddOnTimeScaleChangedEvent(auto... action) { _onTimeScaleChanged.Add(action...); }
    static void RemoveOnTimeScaleChangedEvent(auto... action) { _onTimeScaleChanged.Remove(action...); }

private:
    class TimeManagerMono;

    static void Update();
    static void InvokeTickEvents() { _onTick_Seconds.Raise(); }
    static void AnnounceTimeScale() { _onTimeScaleChanged.Raise(TimeScale()); }

    static inline Ref<TimeManagerMono> _monoInstance;
    static inline GameTimer _stopMotionTimer;
    static inline GameTimer _slowMotionTimer;
    static inline GameTimer _tickTimer_Seconds;
    static inline float _timeScale = 1;
    static inline float _gameSpeed = 1;
    static inline Event<> _onTick_Seconds;
    static inline Event<float> _onTimeScaleChanged;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::TimeManager;
} // namespace Tavrel
