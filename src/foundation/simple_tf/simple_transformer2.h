#pragma once

#include "foundation/simple_tf/simple_transform_info.h"

#include <map>

namespace Halvora::Util::SimpleTF {

// Moves any target between marked poses along named curves. Its lists are read once, at its start or first use, and a
// later entry hides an earlier one of the same key. Changes run on this component, any number at once.
//
// A change that cannot start logs why, calls its callback and gives an empty handle. One whose target or end is
// destroyed on the way calls its callback too; one that is stopped does not.
class SimpleTransformer2 final : public Component {
    DECLARE_COMPONENT(SimpleTransformer2, Component)

public:
    using CurveInfo = SimpleTF::CurveInfo;
    using Callback = std::function<void()>;

    // World position, world rotation and local scale, as flags.
    enum class EOption { Position = 1, Rotation = 2, Scale = 4 };
    friend constexpr EOption operator|(EOption a, EOption b) {
        return static_cast<EOption>(static_cast<int>(a) | static_cast<int>(b));
    }

    // FixedUpdate moves the target right after the physics step.
    enum class EUpdateOption { Update, FixedUpdate };

    // An unknown key silently gives null or zero.
    Transform* GetTransform(std::string_view key);
    Vec3 GetPosition(std::string_view key);
    Vec3 GetRotation(std::string_view key);
    Vec3 GetScale(std::string_view key);
    const AnimationCurve* GetCurve(std::string_view key);
    using Component::GetTransform;

    void ChangeImmediate(Transform* target, EOption option, std::string_view endKey);
    // These two follow an end that moves. Unless `isClamped`, a curve that overshoots carries the target past it.
    RoutineHandle Change(Transform* target, EOption option, float duration, std::string_view endKey,
                         std::string_view curveKey, Callback doneCallback = {}, bool isClamped = true);
    RoutineHandle Change(Transform* target, EOption option, float duration, std::string_view beginKey,
                         std::string_view endKey, std::string_view curveKey, Callback doneCallback = {},
                         bool isClamped = true);

    RoutineHandle ChangePositionBezier(Transform* target, EUpdateOption updateOption, float duration,
                                       std::string_view middleKey, std::string_view endKey, std::string_view curveKey,
                                       Callback doneCallback = {});
    // The middle and the end are each picked at random within a box of that size round their markers.
    RoutineHandle ChangeRangePositionBezier(Transform* target, EUpdateOption updateOption, float duration,
                                            std::string_view middleKey, Vec3 middleRange, std::string_view endKey,
                                            Vec3 endRange, std::string_view curveKey, Callback doneCallback = {});

    // Jolts the target sideways `shakingCount` times within the duration, then takes one jolt's time to bring it back.
    void Shake(Transform* target, float duration, int shakingCount, float maxRange, float rangeRatio = 0.75F,
               bool toSmall = true);

    void Start() override { InitSet(); }

private:
    // A marker that a change passes, and what the log calls it.
    struct Waypoint {
        std::string_view role;
        std::string_view key;
    };
    struct BezierPath {
        Vec3 start, middle, end;
    };

    void InitSet();
    // Empty when there is none.
    std::string FindProblem(const Transform* target, std::initializer_list<Waypoint> waypoints,
                            std::string_view curveKey);
    RoutineHandle StartChange(Transform& target, EOption option, float duration, Transform& begin,
                              std::string_view endKey, std::string_view curveKey, Callback doneCallback,
                              bool isClamped);

    // One routine for each set of channels that a change may move; all share Co_ChangeChannels.
    using ChangeRoutine = Routine (*)(Ref<Transform> target, float duration, Ref<Transform> begin, Ref<Transform> end,
                                      AnimationCurve curve, Callback doneCallback, bool isClamped);
    static ChangeRoutine RoutineFor(EOption option);
    static Routine Co_ChangeAll(Ref<Transform> target, float duration, Ref<Transform> begin, Ref<Transform> end,
                                AnimationCurve curve, Callback doneCallback, bool isClamped);
    static Routine Co_ChangePositionAndRotation(Ref<Transform> target, float duration, Ref<Transform> begin,
                                                Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                                bool isClamped);
    static Routine Co_ChangePositionAndScale(Ref<Transform> target, float duration, Ref<Transform> begin,
                                             Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                             bool isClamped);
    static Routine Co_ChangeRotationAndScale(Ref<Transform> target, float duration, Ref<Transform> begin,
                                             Ref<Transform> end, AnimationCurve curve, Callback doneCallback,
                                             bool isClamped);
    static Routine Co_ChangePosition(Ref<Transform> target, float duration, Ref<Transform> begin, Ref<Transform> end,
                                     AnimationCurve curve, Callback doneCallback, bool isClamped);
    static Routine Co_ChangeRotation(Ref<Transform> target, float duration, Ref<Transform> begin, Ref<Transform> end,
                                     AnimationCurve curve, Callback doneCallback, bool isClamped);
    static Routine Co_ChangeScale(Ref<Transform> target, float duration, Ref<Transform> begin, Ref<Transform> end,
                                  AnimationCurve curve, Callback doneCallback, bool isClamped);
    static Routine Co_ChangeChannels(EOption channels, Ref<Transform> target, float duration, Ref<Transform> begin,
                                     Ref<Transform> end, AnimationCurve curve, Callback doneCallback, bool isClamped);
    static Routine Co_ChangePositionBezier(Ref<Transform> target, float duration, EUpdateOption updateOption,
                                           BezierPath path, AnimationCurve curve, Callback doneCallback);
    static Routine Co_Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange, float rangeRatio,
                            bool toSmall);
    static Vec3 LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta);
    static float CalcShakeToLargeRange(float range, float ratio, int count);

    static constexpr WaitInstruction WFFU = NextPhysicsStep();

    std::vector<Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;

    bool _initedSet = false;
    std::map<std::string, Ref<SimpleTransformInfo>, std::less<>> _infoSet;
    std::map<std::string, AnimationCurve, std::less<>> _curveSet;
};

} // namespace Halvora::Util::SimpleTF
