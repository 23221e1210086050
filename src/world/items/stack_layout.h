#pragma once

#include "engine/core/curve.h"
#include "foundation/behaviour_base.h"

#include <vector>

namespace Tavrel::ArcadeWorld::Stackable {

// The half of a stack that does not depend on what it holds: its points, which are filled in turn, the positions above
// each point, and the flight of a piece onto one.
class StackLayout : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(StackLayout, Halvora::Util::BehaviourBase)

public:
    static constexpr int DEFAULT_MAXIMUM_COUNT_BY_POINT = 360;

    void SetMaxStackCountByPoint(int count);

protected:
    void SetDefaultStackPosition();
    std::size_t Capacity() const { return _points.size() * _nextStackPositionList.size(); }
    // Where, under its point, the piece stands that has this many below it in push order.
    Vec3 StackPosition(std::size_t index) const;
    // Null when there is no such point.
    Transform* AdvancePoint();
    void RewindPoint();

    void PlaceAtOnce(Transform& piece, Vec3 target) const;
    Routine Co_FlyOnto(Ref<Transform> piece, Vec3 target) const;

    bool _useOverStacking = false;
    Ref<Collider> _col;
    std::vector<Ref<Transform>> _points;
    int _targetPointIndex = -1;
    std::vector<Vec3> _nextStackPositionList;

private:
    int _maximumCountByPoint = DEFAULT_MAXIMUM_COUNT_BY_POINT;
    Vec3 _stackItemScale = VEC_ONE;
    float _stackInterval = 0.4F;
    bool _useRowColumn = false;
    int _row = 1;
    int _column = 1;
    float _stackBezierHeightOffset = 5;
    float _stackTimeLength = 0.25F;
    AnimationCurve _stackCurve = AnimationCurve::Linear(0, 0, 1, 1);
};

} // namespace Tavrel::ArcadeWorld::Stackable
