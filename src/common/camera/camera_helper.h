#pragma once

#include "common/camera/tracker.h"
#include "common/time/game_timer.h"

namespace Tavrel::Common {

// How the game drives the scene's one camera rig: preset views, and visits to other objects that come back to the hero.
class CameraHelper {
public:
    static constexpr float CAMERA_LERP_DURATION = 0.6F;
    static constexpr float CAMERA_MOVESPEED_SLOW = 20;

    static void Init(Tracker* tracker);

    // Without a rig these read 0 and set nothing.
    static float Radius();
    static void SetRadius(float radius);
    static float Azimuth();
    static void SetAzimuth(float azimuth);
    static float Elevation();
    static void SetElevation(float elevation);
    static float MoveSpeed();
    static void SetMoveSpeed(float moveSpeed);
    static Vec3 FinishOffset();
    static void SetFinishOffset(Vec3 offset);

    static void TrackTargetImmediately();
    static void SetCamera_MovingPlayer();
    static void SetCamera_StopPlayer();
    static void SetCamera_ShopNegotiating();
    // Returns to the hero `durationTime` seconds after arriving, or never when that is not positive. The callback runs
    // on arrival, or when the visit is cut short. A target with a VisitFrame is framed clear of the HUD's widgets that
    // show as the visit begins: the camera looks aside from it as little as that takes, and from farther off only
    // while the HUD leaves no room nearer.
    static void FocusCamera(Transform* targetTF, float durationTime = -1, std::function<void()> doneCallback = {});

    // What a visit under way looks at, or null while the camera follows the hero.
    static Transform* Visited();
    // Whether the camera has come to rest on what it follows, in the view that it was last given.
    static bool IsSettled();

private:
    static bool CheckBound();
    static void StartLerp(float radius, float elevation);
    static void CancelReturn();
    // How a visit to the target looks so that it shows the target's frame clear of the HUD: how far aside from it on
    // the ground, and from how far off.
    struct Framing {
        Vec3 offset;
        float radius = 0;
    };
    static Framing FrameVisit(const Transform& target);
    static Routine Co_AdvanceFocusTimer();
    static Routine CO_LerpCamProps(float duration, float radius, float azimuth, float elevation, Vec3 finishOffset);

    static inline Ref<Tracker> _tracker;
    static inline float _initRadius = 20;
    static inline float _initMoveSpeed = 80;
    static inline Vec3 _initBeginOffset;
    static inline RoutineHandle _co_CamLerp;
    static inline RoutineHandle _co_FocusTimer;
    static inline GameTimer _focusDurationTimer;
    static inline int _currentVisit = 0;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::CameraHelper;
} // namespace Tavrel
