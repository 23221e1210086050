/*
 * Stores the local pose and derives the world pose from it on demand. A setter that changes
 * something calls Invalidate, which marks the branch below as stale and notes watched transforms
 * for their watchers. The next reading goes through RefreshWorld, which first brings the parents
 * up to date. World setters convert to local values and then use the local setters.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

namespace Engine {
namespace {

// Works per axis: (4, 6, 5) by (2, 0, 1) gives (2, 0, 5), so a flattened axis yields 0 instead of
// infinity.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    constexpr float SMALLEST_SCALE = 1e-9F;
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > SMALLEST_SCALE ? value[axis] / divisor[axis] : 0;
    return value;
}

} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = _object.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == Parent())
        return;
    // A copy, since World() returns the cache itself, which is overwritten once the new parent is
    // in place.
    const WorldPose before = World();
    if (!_object.MoveUnder(parent ? &parent->_object : nullptr))
        return;
    // Needed even with the setters below: they return early when the local value happens to stay
    // the same, though the world pose depends on a new parent.
    Invalidate();
    if (keepWorldPose) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        // A world scale of 6 under a parent of world scale 2 becomes a local scale of 3.
        SetLocalScale(parent ? DivideOrZero(before.scale, parent->WorldScale()) : before.scale);
    }
    _object.RefreshActive();
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == _localPosition)
        return;
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == _localRotation)
        return;
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _localScale)
        return;
    _localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // For a unit quaternion the conjugate is the inverse, which takes the parent's rotation out.
    // Normalizing keeps rounding errors from piling up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != VEC_ZERO)
        SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    // Recurses to the root and undoes one level at a time on the way back. With position (1, 0,
    // 0), no rotation and scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::RefreshWorld() const {
    _world.matrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _world.rotation = _localRotation;
    _world.scale = _localScale;
    if (const Transform* parent = Parent()) {
        const WorldPose& above = parent->World();
        _world.matrix = above.matrix * _world.matrix;
        _world.rotation = above.rotation * _localRotation;
        _world.scale *= above.scale;
    }
    // When the counter overflows to 0, max lifts it to 1.
    _world.changeCount = std::max(_world.changeCount + 1, 1U);
    _worldIsStale = false;
}

void Transform::Watch(Watcher watcher) {
    _watchers |= Bit(watcher);
    // Listed at once, so the watcher also receives the starting pose of an object that never
    // moves.
    NoteMoved(Bit(watcher));
}

void Transform::NoteMoved(std::uint8_t watchers) {
    // Keeps a transform from being listed twice. With watchers 0b101 and _listed 0b001 only 0b100
    // remains, so it joins just the list at index 2.
    const std::uint8_t unlisted = watchers & ~_listed;
    for (int watcher = 0; watcher < WATCHER_COUNT; ++watcher)
        if (unlisted & (1U << watcher))
            _moved[watcher].emplace_back(this);
    _listed |= unlisted;
}

// Everything below a stale transform is stale already. A stale transform on a watcher's list stays on it until it is
// taken, and the watcher reads the pose afresh.
void Transform::Invalidate() {
    if (_worldIsStale)
        return;
    _worldIsStale = true;
    if (_watchers)
        NoteMoved(_watchers);
    for (GameObject* child : _object.Children())
        child->GetTransform().Invalidate();
}

} // namespace Engine
