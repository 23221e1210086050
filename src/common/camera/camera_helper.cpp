#include "common/camera/camera_helper.h"

#include "battle/battle_manager.h"
#include "characters/player/player.h"
#include "common/camera/visit_frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "ui_kit/widgets/hud_cover.h"

#include <algorithm>
#include <array>

namespace Tavrel::Common {
namespace {

constexpr float DEFAULT_ELEVATION = 38;
constexpr float SHOP_RADIUS = 17;
constexpr float SHOP_ELEVATION = 40;
// Of the screen's shorter side: how far a visited place keeps from the HUD's widgets and the screen's sides.
constexpr float CLEARANCE = 0.02F;
// Each of the two passes finds the place where the frame is clear for its size, and then the offset that shows it
// there; the second begins from the size that the first leaves, which the perspective changes a little.
constexpr int FRAMING_PASSES = 2;
constexpr int FRAMING_STEPS = 6;
// How much farther off than the hero's view a visit looks from, in turn, while the HUD leaves no room for its place.
constexpr std::array VISIT_DISTANCES{1.0F, 1.2F, 1.4F, 1.6F};

// How far aside from the point that it looks at a visit at that distance looks, on the ground, to show the frame clear
// of the HUD, and whether that is done. The frame is shown as the camera will show it once it rests there; the offset
// that puts it where it is clear is found from a step east and one north, as the perspective bends the way little.
std::pair<Vec3, bool> FrameAt(const VisitFrame& frame, const Camera& camera, Vec3 aim, float radius, Quat turn) {
    const auto shownFrom = [&](Vec3 offset) {
        const Vec3 eye = Tracker::OrbitPoint(aim + offset, radius, 0, DEFAULT_ELEVATION);
        return frame.ShownRect([&](Vec3 point) { return camera.WorldToScreenPointFrom(point, eye, turn); });
    };
    const Vec2 screen = Screen::Size();
    const float margin = CLEARANCE * std::min(screen.x, screen.y);

    Vec3 offset = VEC_ZERO;
    bool isClear = false;
    for (int pass = 0; pass < FRAMING_PASSES; ++pass) {
        const std::optional<Rect> shown = shownFrom(offset);
        if (!shown)
            return {offset, false};
        const HudCover::Spot spot = HudCover::NearestClearSpot(*shown, screen, margin);
        isClear = spot.isClear;
        const Vec2 goal = spot.at + shown->size * 0.5F;
        for (int step = 0; step < FRAMING_STEPS; ++step) {
            const std::optional<Rect> at = shownFrom(offset);
            const std::optional<Rect> east = shownFrom(offset + VEC_RIGHT);
            const std::optional<Rect> north = shownFrom(offset + VEC_FORWARD);
            if (!at || !east || !north)
                return {offset, false};
            const glm::mat2 along(east->Center() - at->Center(), north->Center() - at->Center());
            if (glm::determinant(along) == 0)
                return {offset, false};
            const Vec2 move = glm::inverse(along) * (goal - at->Center());
            offset += Vec3(move.x, 0, move.y);
        }
    }
    return {offset, isClear};
}

} // namespace

void CameraHelper::Init(Tracker* tracker) {
    if (!tracker)
        return Log::Error("[CameraHelper] Tracker 가 null 입니다!");
    _tracker = tracker;
    _initRadius = tracker->Radius();
    _initMoveSpeed = tracker->MoveSpeed();
    _initBeginOffset = tracker->BeginOffset();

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
    if (const auto hero = BattleManager::Player()) {
        _tracker->SetBeginOffset(_initBeginOffset);
        _tracker->ChangeTarget(&hero->GetTransform());
    }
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
    const Framing framing = FrameVisit(*targetTF);
    StartLerp(framing.radius, DEFAULT_ELEVATION);
    // Before the change, which puts the rig where it will rest at once and lets the camera glide there.
    _tracker->SetBeginOffset(_initBeginOffset + framing.offset);
    _tracker->ChangeTarget(targetTF, [visit = _currentVisit, durationTime, callback = std::move(doneCallback)] {
        if (callback)
            callback();
        if (durationTime > 0 && visit == _currentVisit)
            _focusDurationTimer.StartTimer(durationTime);
    });
}

Transform* CameraHelper::Visited() {
    const auto hero = BattleManager::Player();
    Transform* target = _tracker ? _tracker->Target() : nullptr;
    return target && (!hero || target != &hero->GetTransform()) ? target : nullptr;
}

bool CameraHelper::IsSettled() {
    constexpr float REST_DISTANCE = 0.01F;
    if (!_tracker || _co_CamLerp.IsRunning() || _tracker->IsChangingTarget())
        return false;
    const Vec3 rest = _tracker->CalculateTrackingInfo().orbitPoint + _tracker->FinishOffset();
    return glm::distance(_tracker->GetTransform().Position(), rest) < REST_DISTANCE;
}

CameraHelper::Framing CameraHelper::FrameVisit(const Transform& target) {
    const VisitFrame* frame = target.GetGameObject().GetComponent<VisitFrame>();
    const Camera* camera = _tracker->GetGameObject().GetComponentInChildren<Camera>();
    Framing framing{VEC_ZERO, _initRadius};
    if (!frame || !camera)
        return framing;
    const Transform* child = _tracker->ChildRoot();
    const Quat turn = Tracker::Turn(0, DEFAULT_ELEVATION) * (child ? child->LocalRotation() : QUAT_IDENTITY);
    for (const float farther : VISIT_DISTANCES) {
        framing.radius = _initRadius * farther;
        const auto [offset, isClear] =
            FrameAt(*frame, *camera, target.Position() + _initBeginOffset, framing.radius, turn);
        framing.offset = offset;
        if (isClear)
            break;
    }
    return framing;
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
