#include "common/camera/camera_helper.h"

#include "battle/battle_manager.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Tavrel::Common {
namespace {

constexpr float DEFAULT_ELEVATION = 38;
constexpr float SHOP_RADIUS = 17;
constexpr float SHOP_ELEVATION = 40;

} // namespace

void CameraHelper::Init(Tracker* tracker) {
    if (!tracker)
        return Log::Error("[CameraHelper] Tracker 가 null 입니다!");
    _tracker = tracker;
    _initRadius = tracker->Radius();
    _initMoveSpeed = tracker->MoveSpeed();

    CancelReturn();
    _focusDurationTimer.RemoveAllAlarmListener();
    _focusDurationTimer.AddAlarmListener(&SetCamera_MovingPlayer);
    _co_FocusTimer.Stop();
    _co_FocusTimer = tracker->StartRoutine(Co_AdvanceFocusTimer());
}

float CameraHelper::Radius() {
    return _tracker ? _tracker->Radius() : 0;
}

void CameraHelper::SetRadius(float radius) {
    if (_tracker)
        _tracker->SetRadius(radius);
}

float CameraHelper::Azimuth() {
    return _tracker ? _tracker->Azimuth() : 0;
}

void CameraHelper::SetAzimuth(float azimuth) {
    if (_tracker)
        _tracker->SetAzimuth(azimuth);
}

float CameraHelper::Elevation() {
    return _tracker ? _tracker->Elevation() : 0;
}

void CameraHelper::SetElevation(float elevation) {
    if (_tracker)
        _tracker->SetElevation(elevation);
}

float CameraHelper::MoveSpeed() {
    return _tracker ? _tracker->MoveSpeed() : 0;
}

void CameraHelper::SetMoveSpeed(float moveSpeed) {
    if (_tracker)
        _tracker->SetMoveSpeed(moveSpeed);
}

Vec3 CameraHelper::FinishOffset() {
    return _tracker ? _tracker->FinishOffset() : VEC_ZERO;
}

void CameraHelper::SetFinishOffset(Vec3 offset) {
    if (_tracker)
        _tracker->SetFinishOffset(offset);
}

void CameraHelper::TrackTargetImmediately() {
    if (_tracker)
        _tracker->Tracking(true);
}

void CameraHelper::SetCamera_MovingPlayer() {
    if (!CheckBound())
        return;
    CancelReturn();
    _tracker->SetMoveSpeed(_initMoveSpeed);
    StartLerp(_initRadius, DEFAULT_ELEVATION);
    if (const auto hero = BattleManager::Player())
        _tracker->ChangeTarget(&hero->GetTransform());
}

void CameraHelper::SetCamera_StopPlayer() {
    if (CheckBound())
        StartLerp(_initRadius, DEFAULT_ELEVATION);
}

void CameraHelper::SetCamera_ShopNegotiating() {
    if (CheckBound())
        StartLerp(SHOP_RADIUS, SHOP_ELEVATION);
}

void CameraHelper::FocusCamera(Transform* targetTF, float durationTime, std::function<void()> doneCallback) {
    if (!_tracker)
        return Log::Error("[CameraHelper.FocusCamera] Instance가 null 입니다!!");
    if (!targetTF)
        return Log::Error("[CameraHelper.FocusCamera] targetTF null 입니다!!");
    CancelReturn();
    StartLerp(_initRadius, DEFAULT_ELEVATION);
    _tracker->ChangeTarget(targetTF, [visit = _currentVisit, durationTime, callback = std::move(doneCallback)] {
        if (callback)
            callback();
        if (durationTime > 0 && visit == _currentVisit)
            _focusDurationTimer.StartTimer(durationTime);
    });
}

bool CameraHelper::CheckBound() {
    if (!_tracker)
        Log::Error("[CameraHelper] Instance가 null 입니다!!");
    return _tracker != nullptr;
}

void CameraHelper::StartLerp(float radius, float elevation) {
    _co_CamLerp.Stop();
    _co_CamLerp = _tracker->StartRoutine(CO_LerpCamProps(CAMERA_LERP_DURATION, radius, 0, elevation, VEC_ZERO));
}

// Also keeps a visit that is still under way from starting its return later.
void CameraHelper::CancelReturn() {
    _focusDurationTimer.Stop();
    ++_currentVisit;
}

Routine CameraHelper::Co_AdvanceFocusTimer() {
    while (true) {
        _focusDurationTimer.ElapsedTime(Time::DeltaTime());
        co_await NextFrame();
    }
}

Routine CameraHelper::CO_LerpCamProps(float duration, float radius, float azimuth, float elevation, Vec3 finishOffset) {
    const Vec3 startOrbit(Radius(), Azimuth(), Elevation());
    const Vec3 endOrbit(radius, azimuth, elevation);
    const Vec3 startOffset = FinishOffset();
    const auto setView = [](Vec3 orbit, Vec3 offset) {
        SetRadius(orbit.x);
        SetAzimuth(orbit.y);
        SetElevation(orbit.z);
        SetFinishOffset(offset);
    };

    for (float timer = 0; timer < duration;) {
        setView(Lerp(startOrbit, endOrbit, timer / duration), Lerp(startOffset, finishOffset, timer / duration));
        timer += Time::DeltaTime();
        co_await NextFrame();
    }
    setView(endOrbit, finishOffset);
}

} // namespace Tavrel::Common
