#pragma once

#include <vector>

namespace Engine {

class DataNode;

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A Hermite curve, held level before its first key and after its last; without keys it is 0. In data it is a number (a
// constant) or a list of keys: [time, value], [time, value, tangent] or [time, value, in, out]. A key without tangents
// follows its neighbours smoothly and is level at a peak or a trough.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return _keys; }
    void Read(const DataNode& node);

private:
    std::vector<CurveKey> _keys;
};

} // namespace Engine
