#pragma once

#include "foundation/simple_tf/simple_transform_info.h"

namespace Halvora::Util::SimpleTF {

// Moves one target to marked poses, a channel at a time. A change stops the one running on its channel, and the world
// and the local form of a channel count as one. A change that names something missing is logged and stops nothing.
class SimpleTransformer final : public Component {
    DECLARE_COMPONENT(SimpleTransformer, Component)

public:
    using CurveInfo = SimpleTF::CurveInfo;

    void ChangePositionImmediate(std::string_view key);
    void ChangeLocalPositionImmediate(std::string_view key);
    void ChangeRotationImmediate(std::string_view key);
    void ChangeLocalRotationImmediate(std::string_view key);
    void ChangeLocalScaleImmediate(std::string_view key);

    // Both ends are fixed at the call.
    void ChangePosition(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
    void ChangeLocalPosition(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
    void ChangeRotation(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
    void ChangeLocalRotation(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
    void ChangeLocalScale(std::string_view infoKey, std::string_view curveKey, float delay, float duration);

private:
    template <class T>
    struct Channel {
        // Of its timed operation, for the log.
        std::string_view name;
        T (Transform::*get)() const = nullptr;
        void (Transform::*set)(T) = nullptr;
        RoutineHandle SimpleTransformer::* running = nullptr;
    };
    static const Channel<Vec3> POSITION, LOCAL_POSITION, LOCAL_SCALE;
    static const Channel<Quat> ROTATION, LOCAL_ROTATION;

    const SimpleTransformInfo* GetInfo(std::string_view key) const;
    const CurveInfo* GetCurve(std::string_view key) const;
    // Null, with an error line, without the target or the marker.
    const Transform* FindEnd(std::string_view operation, std::string_view key) const;

    template <class T>
    void Jump(const Channel<T>& channel, std::string_view key);
    template <class T>
    void Glide(const Channel<T>& channel, std::string_view infoKey, std::string_view curveKey, float delay,
               float duration);
    template <class T>
    Routine Co_Change(T begin, T end, AnimationCurve curve, float delay, float duration, Channel<T> channel);

    Ref<Transform> _target;
    std::vector<Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

    RoutineHandle _coChangePosition;
    RoutineHandle _coChangeRotataion;
    RoutineHandle _coChangeScale;
};

} // namespace Halvora::Util::SimpleTF
