/*
 * Works out where stacked pieces belong and moves them there. SetDefaultStackPosition fills a list
 * of offsets, StackPosition looks a piece up in it, and AdvancePoint and RewindPoint move a shared
 * index round the points in opposite directions. The list depends on the count, the grid and the
 * interval, and must be built again when one of them changes.
 */
#include "world/items/stack_layout.h"

#include "common/time/time_manager.h"
#include "engine/physics/collider.h"
#include "engine/scene/define_component.h"
#include "foundation/vector_extensions.h"

namespace Tavrel::ArcadeWorld::Stackable {

DEFINE_COMPONENT(StackLayout, _maximumCountByPoint, _useOverStacking, _col, _points, _stackItemScale, _stackInterval,
                 _useRowColumn, _row, _column, _stackBezierHeightOffset, _stackTimeLength, _stackCurve)

void StackLayout::SetMaxStackCountByPoint(int count) {
    _maximumCountByPoint = count;
    SetDefaultStackPosition();
}

void StackLayout::SetDefaultStackPosition() {
    const int rows = _useRowColumn ? std::max(_row, 1) : 1;
    const int columns = _useRowColumn ? std::max(_column, 1) : 1;
    const Vec3 centre = Vec3(rows - 1, 0, columns - 1) / 2.0F;
    _nextStackPositionList.clear();
    for (int index = 0; index < _maximumCountByPoint; ++index) {
        // Columns fill first, then rows, then layers. With 2 rows and 3 columns, index 7 is row 0,
        // layer 1, column 1; less the centre (0.5, 0, 1) that gives (-0.5, 1, 0), before the
        // interval is applied.
        const Vec3 cell(index / columns % rows, index / (rows * columns), index % columns);
        _nextStackPositionList.push_back((cell - centre) * _stackInterval);
    }
}

Vec3 StackLayout::StackPosition(std::size_t index) const {
    // Pieces are dealt to the points in turn: with 2 points, pieces 4 and 5 both take offset 2.
    // Past the end of the list the offsets repeat.
    return Capacity() == 0 ? VEC_ZERO : _nextStackPositionList[index / _points.size() % _nextStackPositionList.size()];
}

Transform* StackLayout::AdvancePoint() {
    if (_points.empty())
        return nullptr;
    _targetPointIndex = (_targetPointIndex + 1) % static_cast<int>(_points.size());
    return _points[_targetPointIndex];
}

void StackLayout::RewindPoint() {
    // Undoes one AdvancePoint: with 3 points, 2 goes back to 1, and 0 wraps round to 2.
    _targetPointIndex = (_targetPointIndex > 0 ? _targetPointIndex : static_cast<int>(_points.size())) - 1;
}

void StackLayout::PlaceAtOnce(Transform& piece, Vec3 target) const {
    piece.SetLocalPosition(target);
    piece.SetRotation(GetTransform().Rotation());
    piece.SetLocalScale(VEC_ONE);
}

Routine StackLayout::Co_FlyOnto(Ref<Transform> piece, Vec3 target) const {
    // Start and target are both local, so the piece must have its final parent before the flight
    // starts.
    const Vec3 start = piece->LocalPosition();
    const Quat startRotation = piece->LocalRotation();
    const Vec3 startScale = piece->LocalScale();
    Vec3 control = (start + target) / 2.0F;
    control.y = std::max(start.y, target.y) + _stackBezierHeightOffset;

    for (float elapsed = 0; elapsed < _stackTimeLength;) {
        co_await NextFrame();
        elapsed += TimeManager::deltaTime();
        const float progress = _stackCurve.Evaluate(elapsed / _stackTimeLength);
        piece->SetLocalPosition(Halvora::Util::VectorExtensions::CalcBezier(start, control, target, progress));
        piece->SetLocalRotation(Slerp(startRotation, QUAT_IDENTITY, progress));
        piece->SetLocalScale(Lerp(startScale, _stackItemScale, progress));
    }
    // The curve need not end on 1, and a time of zero skips the loop, so the final pose is set
    // outright.
    piece->SetLocalPosition(target);
    piece->SetLocalRotation(QUAT_IDENTITY);
    piece->SetLocalScale(_stackItemScale);
}

} // namespace Tavrel::ArcadeWorld::Stackable
