/*
 * Counts up from 0 and raises the event once the alarm time is passed. One flag stands for
 * stopped, run out and not yet started, and ElapsedTime does nothing while it is set.
 */
#include "common/time/game_timer.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Tavrel::Common {

float GameTimer::RemainTime() const {
    return _timeOver || !HasAlarm() ? 0 : std::max(_alarmTime - _time, 0.0F);
}

void GameTimer::SetRemainTime(float remainTime) {
    if (remainTime < 0)
        return Log::Warning("GameTimer : RemainTime 에 음수를 넣으려 합니다! : {0}", remainTime);
    // With the alarm at 5, a remaining time of 2 sets the clock to 3, and one of 7 sets it to 0.
    _time = std::max(_alarmTime - remainTime, 0.0F);
}

float GameTimer::ElapsedRate() const {
    if (!HasAlarm())
        return -1;
    return _timeOver || _alarmTime == 0 ? 1 : Clamp01(_time / _alarmTime);
}

void GameTimer::StartTimer(float alarmTime) {
    SetAlarmTime(alarmTime);
    ReStartTimer();
}

void GameTimer::ReStartTimer() {
    _timeOver = false;
    _time = 0;
}

void GameTimer::ResetAndStop() {
    // Called without a time, StartTimer also clears the alarm, so a mere ResumeTimer afterwards
    // counts without ringing.
    StartTimer();
    Stop();
}

void GameTimer::ResetTimer(bool clearCallbacks) {
    if (clearCallbacks)
        RemoveAllAlarmListener();
    StartTimer();
}

void GameTimer::StopAndInvoke() {
    Stop();
    _events.Raise();
}

void GameTimer::ElapsedTime(float deltaTime) {
    if (_timeOver)
        return;
    _time += deltaTime;
    if (!HasAlarm() || _time <= _alarmTime)
        return;
    // A repeating timer keeps the overshoot, so its beat does not drift: an alarm of 1 passed at
    // 1.2 leaves 0.2. The state is settled before the event, so a listener's restart or stop
    // stands.
    _time = _repeat ? _time - _alarmTime : _alarmTime;
    _timeOver = !_repeat;
    _events.Raise();
}

} // namespace Tavrel::Common
