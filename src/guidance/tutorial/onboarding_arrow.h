#pragma once

#include "foundation/behaviour_base.h"

#include <boost/describe/class.hpp>

namespace Tavrel::OnBoarding {

// An override of one axis.
struct FixedElement {
    float Value = 0;
    bool IsFixed = false;

    void Reset() { *this = {}; }
};
BOOST_DESCRIBE_STRUCT(FixedElement, (), (Value, IsFixed))

struct FixedData {
    FixedElement x;
    FixedElement y;
    FixedElement z;

    void Reset() { *this = {}; }
    Vec3 ApplyTo(Vec3 free) const;
};
BOOST_DESCRIBE_STRUCT(FixedData, (), (x, y, z))

// The moving arrow. It floats ahead of one point on the way to another, and from close by hovers over that one,
// pointing down. The axis overrides hold only while it is far. It hides while the one that it leads stands on the
// place, where it would hang over his head and its labels, and while a widget of the HUD covers it, rather than peek
// out from under the widget.
class OnboardingArrow final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(OnboardingArrow, Halvora::Util::BehaviourBase)

public:
    void Awake() override { Hide(); }
    void Update() override;
    void Validate() const override;

    void Show() {
        _shown = true;
        ShowModel(true);
    }
    void Hide() {
        _shown = false;
        ShowModel(false);
    }
    void ChangeTrackFrom(Transform* from, float fromDistance);
    // With a `toDistance` of 0 or less it is never near.
    void ChangeLookTo(Transform* to, float toDistance = 0, float induceHeight = 0);
    bool CheckNear() const;

    void SetActiveFixedTrackX(bool isFixed) { _fixedTrack.x.IsFixed = isFixed; }
    void SetActiveFixedTrackY(bool isFixed) { _fixedTrack.y.IsFixed = isFixed; }
    void SetActiveFixedTrackZ(bool isFixed) { _fixedTrack.z.IsFixed = isFixed; }
    void SetFixedTrackX(float value, bool isFixed) { _fixedTrack.x = {value, isFixed}; }
    void SetFixedTrackY(float value, bool isFixed) { _fixedTrack.y = {value, isFixed}; }
    void SetFixedTrackZ(float value, bool isFixed) { _fixedTrack.z = {value, isFixed}; }
    void ResetFixedTrack() { _fixedTrack.Reset(); }
    Vec3 ApplyFixedTrack(Vec3 position) const { return _fixedTrack.ApplyTo(position); }

    void SetActiveFixedLookX(bool isFixed) { _fixedLook.x.IsFixed = isFixed; }
    void SetActiveFixedLookY(bool isFixed) { _fixedLook.y.IsFixed = isFixed; }
    void SetActiveFixedLookZ(bool isFixed) { _fixedLook.z.IsFixed = isFixed; }
    void SetFixedLookX(float value, bool isFixed) { _fixedLook.x = {value, isFixed}; }
    void SetFixedLookY(float value, bool isFixed) { _fixedLook.y = {value, isFixed}; }
    void SetFixedLookZ(float value, bool isFixed) { _fixedLook.z = {value, isFixed}; }
    void ResetFixedLook() { _fixedLook.Reset(); }
    Vec3 ApplyFixedLook(Vec3 angles) const { return _fixedLook.ApplyTo(angles); }

private:
    void ShowModel(bool shown) const;
    bool StandsOnThePlace() const;
    bool IsUnderTheHud() const;
    Vec3 PointAhead() const;
    void UpdatePosition(bool isNear);
    void UpdateAngles(bool isNear);

    Ref<GameObject> _model;
    float _trackingDuration = 0.1F;
    float _lookingDuration = 0.1F;
    FixedData _fixedTrack;
    FixedData _fixedLook;
    // How near the place the one that it leads stands on it; 0 for never.
    float _hideWithin = 0;

    Ref<Transform> _trackFrom;
    Ref<Transform> _lookTo;
    float _fromDistance = 0;
    float _toDistance = 0;
    float _induceHeight = 0;
    bool _shown = false;
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::OnboardingArrow;
} // namespace Tavrel
