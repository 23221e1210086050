#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;

// Where an object stands: a pose relative to its parent, and the pose in the world that follows from it, worked out
// when it is asked for. Along an axis that a parent scales to zero, setting a world position leaves the local one at 0.
class Transform final : public Object {
public:
    GameObject& GetGameObject() const { return _object; }
    Transform* Parent() const;
    // Null makes it a root. With `keepWorldPose` the local pose changes so that the object stays where it is.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    // The product of the scales up the hierarchy; exact unless a turned child is scaled unevenly from above.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * VEC_RIGHT; }
    Vec3 Up() const { return Rotation() * VEC_UP; }
    Vec3 Forward() const { return Rotation() * VEC_FORWARD; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    // Looking at its own position changes nothing.
    void LookAt(Vec3 target, Vec3 up = VEC_UP);

    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Differs from the last reading whenever the world pose may have changed since. Never 0.
    std::uint32_t ChangeCount() const { return World().changeCount; }

    // For a system that follows many objects of which few move. A watched transform is noted on the watcher's list
    // when it is first watched and whenever its world pose may have changed since it was last taken from the list.
    enum class Watcher : std::uint8_t { Navigation, Physics, Decorations };
    void Watch(Watcher watcher);
    // Takes each transform on the watcher's list off it and hands it over. The visit may add to the list again.
    template <class Visit>
    static void TakeMoved(Watcher watcher, Visit visit) {
        std::vector<Ref<Transform>>& taking = _taking[static_cast<int>(watcher)];
        taking.clear();
        taking.swap(_moved[static_cast<int>(watcher)]);
        for (Transform* transform : taking) {
            if (!transform)
                continue;
            transform->_listed &= ~Bit(watcher);
            visit(*transform);
        }
    }

private:
    friend class GameObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t changeCount = 0;
    };

    explicit Transform(GameObject& object) : _object(object) {}

    const WorldPose& World() const {
        if (_worldIsStale)
            RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void Invalidate();
    static std::uint8_t Bit(Watcher watcher) { return static_cast<std::uint8_t>(1U << static_cast<int>(watcher)); }
    void NoteMoved(std::uint8_t watchers);

    static constexpr int WATCHER_COUNT = 3;
    [[clang::no_destroy]] static inline std::array<std::vector<Ref<Transform>>, WATCHER_COUNT> _moved, _taking;

    GameObject& _object;
    Vec3 _localPosition = VEC_ZERO;
    Quat _localRotation = QUAT_IDENTITY;
    Vec3 _localScale = VEC_ONE;
    mutable bool _worldIsStale = true;
    std::uint8_t _watchers = 0, _listed = 0;
    mutable WorldPose _world;
};

} // namespace Engine
