#pragma once

#include "engine/core/curve.h"
#include "foundation/behaviour_base.h"

#include <boost/describe/enum.hpp>

namespace Tavrel::Common {

// The camera rig. It orbits a target and follows it with a speed limit; when the target changes the rig jumps, and the
// child that carries the camera glides after it. The elevation is measured from straight above.
class Tracker : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(Tracker, Halvora::Util::BehaviourBase)

public:
    enum class UpdateTime { Manual = 0, LateUpdate = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(UpdateTime, Manual, LateUpdate)

    struct TrackingInfo {
        Vec3 orbitedPoint;
        Vec3 orbitPoint;
    };

    void LateUpdate() override;

    Transform* Target() const { return _target; }
    float Azimuth() const { return _azimuth; }
    void SetAzimuth(float azimuth) { _azimuth = azimuth; }
    float Elevation() const { return _elevation; }
    // Wraps at 90.
    void SetElevation(float elevation) { _elevation = Repeat(elevation, 90); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = std::max(0.0F, radius); }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float moveSpeed) { _moveSpeed = moveSpeed; }
    Vec3 BeginOffset() const { return _beginOffset; }
    void SetBeginOffset(Vec3 offset) { _beginOffset = offset; }
    Vec3 FinishOffset() const { return _finishOffset; }
    void SetFinishOffset(Vec3 offset) { _finishOffset = offset; }

    void Tracking() { Tracking(_immediately); }
    void Tracking(bool immediately);
    // The callback always runs: when the camera arrives, or when another change cuts this one short.
    void ChangeTarget(Transform* target, std::function<void()> doneCallback = {});
    void ChangeUpdateTime(UpdateTime updateTime) { _updateTime = updateTime; }
    TrackingInfo CalculateTrackingInfo() const;
    // Where a rig with that orbit stands to look at the point, and how it is turned.
    static Vec3 OrbitPoint(Vec3 orbited, float radius, float azimuth, float elevation);
    static Quat Turn(float azimuth, float elevation);
    Transform* ChildRoot() const { return _childRoot; }
    bool IsChangingTarget() const { return _coroutineChangeLerp.IsRunning(); }

private:
    using Callbacks = std::vector<std::function<void()>>;

    Routine Co_ChangeLerp();

    UpdateTime _updateTime = UpdateTime::LateUpdate;
    Ref<Transform> _target;
    float _azimuth = 0;
    float _elevation = 60;
    float _radius = 15;
    Vec3 _beginOffset;
    Vec3 _finishOffset;
    bool _immediately = false;
    float _moveSpeed = 3.5F;

    bool _useChangeLerp = true;
    float _changeUnitDist = 2;
    float _changeTimePerUnit = 0.1F;
    float _changeTime_Min = 0.5F;
    float _changeTime_Max = 1.5F;
    AnimationCurve _changeCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    Ref<Transform> _childRoot;
    RoutineHandle _coroutineChangeLerp;
    Callbacks _onArrival;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::Tracker;
} // namespace Tavrel
