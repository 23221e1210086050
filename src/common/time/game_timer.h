#pragma once

#include "engine/core/event.h"
#include "foundation/namespaces.h"

namespace Tavrel::Common {

// An alarm clock that its owner advances every frame, by a time step of the owner's choice. Listeners are given as to
// an Event: `(this, &Class::Method)`, `(this, lambda)` or a plain function. A listener may restart or stop the timer.
class GameTimer {
public:
    static constexpr float NO_ALARM = -1;

    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    // True while it is stopped, as it is at first.
    bool TimeOver() const { return _timeOver; }
    void SetTimeOver(bool timeOver) { _timeOver = timeOver; }
    bool Repeat() const { return _repeat; }
    void SetRepeat(bool repeat) { _repeat = repeat; }
    float AlarmTime() const { return _alarmTime; }
    void SetAlarmTime(float alarmTime) { _alarmTime = alarmTime >= 0 ? alarmTime : NO_ALARM; }
    // 0 when stopped or without an alarm.
    float RemainTime() const;
    void SetRemainTime(float remainTime);
    // -1 without an alarm, 1 when stopped.
    float ElapsedRate() const;

    void StartTimer(float alarmTime = NO_ALARM);
    // The listener is added on every call, whether or not it is there already.
    template <class... Listener>
        requires(sizeof...(Listener) > 0)
    void StartTimer(float alarmTime, Listener... call) {
        StartTimer(alarmTime);
        AddAlarmListener(std::move(call)...);
    }
    void ReStartTimer();
    void ResetAndStop();
    void ResetTimer(bool clearCallbacks = false);
    void Stop() { _timeOver = true; }
    void StopAndInvoke();
    void ResumeTimer() { _timeOver = false; }

    // Rings once the time has passed the alarm, not on reaching it, and at most once a call.
    void ElapsedTime(float deltaTime);

    template <class... Listener>
    void AddAlarmListener(Listener... call) {
        _events.Add(std::move(call)...);
    }
    template <class... Listener>
    void RemoveAlarmListener(Listener... call) {
        _events.Remove(call...);
    }
    void RemoveAllAlarmListener() { _events.Clear(); }

private:
    bool HasAlarm() const { return _alarmTime >= 0; }

    bool _timeOver = true;
    float _time = 0;
    float _alarmTime = NO_ALARM;
    bool _repeat = false;
    Event<> _events;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::GameTimer;
} // namespace Tavrel
