/*
 * Scales the engine's frame time for gameplay and keeps the timers for slow motion, stop motion
 * and the seconds tick. Once Init has set up the driver object, the timers advance on the engine's
 * own frame time, and the alarms of the two motions call the same End methods that callers use.
 */
#include "common/time/time_manager.h"

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Tavrel::Common {

class TimeManager::TimeManagerMono : public Component {
public:
    void Update() override { TimeManager::Update(); }
};

float TimeManager::deltaTime() {
    // In a stop motion TimeScale is 0, and so is the result. Otherwise no time remains on that
    // timer and the scale alone counts: 0.02 s at a slow motion of 0.5 and a game speed of 2 stays
    // 0.02 s.
    return std::max(0.0F, (Time::DeltaTime() - _stopMotionTimer.RemainTime()) * TimeScale());
}

void TimeManager::SetGameSpeed(float gameSpeed) {
    _gameSpeed = gameSpeed;
    AnnounceTimeScale();
}

void TimeManager::StartSlowMotion(float time, float timeScaleMult) {
    if (time <= 0)
        return;
    _slowMotionTimer.StartTimer(time);
    _timeScale = timeScaleMult;
    // During a stop motion this announces 0; EndStopMotion then announces the slowed scale.
    AnnounceTimeScale();
}

void TimeManager::EndSlowMotion() {
    _slowMotionTimer.ResetAndStop();
    _timeScale = 1;
    AnnounceTimeScale();
}

void TimeManager::StartStopMotion(float time) {
    if (time <= 0)
        return;
    _stopMotionTimer.StartTimer(time);
    AnnounceTimeScale();
}

void TimeManager::EndStopMotion() {
    _stopMotionTimer.ResetAndStop();
    AnnounceTimeScale();
}

void TimeManager::ResetManager() {
    _stopMotionTimer.ResetAndStop();
    _tickTimer_Seconds.ResetAndStop();
    // Comes last so that its announcement already sees the stop motion cleared. The game speed is
    // kept, and the seconds tick stays off until Init starts it again.
    EndSlowMotion();
}

void TimeManager::Init() {
    // A second driver would advance the timers twice a frame.
    if (!_monoInstance) {
        GameObject& driver = GameObject::Create("TimeManagerMono");
        KeepAcrossScenes(driver);
        _monoInstance = &driver.AddComponent<TimeManagerMono>();
        _stopMotionTimer.AddAlarmListener(&EndStopMotion);
        _slowMotionTimer.AddAlarmListener(&EndSlowMotion);
        _tickTimer_Seconds.AddAlarmListener(&InvokeTickEvents);
    }
    _tickTimer_Seconds.SetRepeat(true);
    _tickTimer_Seconds.StartTimer(1);
}

Routine TimeManager::WaitForSecondsWithSlowMotion(float sec) {
    float counted = 0;
    while (counted < sec) {
        counted += deltaTime();
        co_await NextFrame();
    }
}

void TimeManager::Update() {
    for (GameTimer* timer : {&_slowMotionTimer, &_stopMotionTimer, &_tickTimer_Seconds})
        timer->ElapsedTime(Time::DeltaTime());
}

} // namespace Tavrel::Common
