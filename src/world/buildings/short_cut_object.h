#pragma once

#include "engine/core/curve.h"
#include "foundation/behaviour_base.h"
#include "world/buildings/short_cut_useable.h"

namespace Engine {
class ClipPlayer;
}

namespace Tavrel::ArcadeWorld::ForBuilding {

// Draws a unit that steps on it to the start point, then carries it along two curves to the end point.
class ShortCutObject final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(ShortCutObject, Halvora::Util::BehaviourBase)

public:
    static constexpr float STARTPOINT_MOVE_DURATION = 0.3F;

    int PlayAnimHash() const;
    Vec3 Destination() const { return _endPoint ? _endPoint->Position() : GetTransform().Position(); }
    // Does not ask the unit first.
    void ShortCutMove(IShortCutUseable& target);

    void OnTriggerEnter(Collider& other) override;
    void Validate() const override;

private:
    Routine Co_Ride(Ref<IShortCutUseable> rider);
    Vec3 PointOfFlight(float progress) const;
    void Carry(IShortCutUseable& rider, Vec3 position) const;

    Ref<Transform> _startPoint;
    Ref<Transform> _endPoint;
    Ref<Transform> _lookingPoint;
    AnimationCurve _xzCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve _yCurve = AnimationCurve::Linear(0, 0, 1, 1);
    float _moveDuration = 1;
    std::string _playAnimStateName;
    // Optional; they play as a ride begins and as it ends.
    Ref<ClipPlayer> _launchAnim;
    Ref<ClipPlayer> _landingAnim;
};

} // namespace Tavrel::ArcadeWorld::ForBuilding

namespace Tavrel {
using ArcadeWorld::ForBuilding::ShortCutObject;
} // namespace Tavrel
