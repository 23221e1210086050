/*
 * Builds, reads and evaluates curves through keys with a tangent on either side. Evaluate relies
 * on keys in order of time: the constructor sorts them, while Read refuses a key that goes back.
 */
#include "engine/core/curve.h"

#include "engine/core/data_node.h"

#include <algorithm>

namespace Engine {
namespace {

// Two keys at the same time have no slope; 0 avoids dividing by zero.
float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float SmoothTangent(const std::vector<CurveKey>& keys, std::size_t index) {
    const CurveKey& key = keys[index];
    const CurveKey& before = keys[index > 0 ? index - 1 : index];
    const CurveKey& after = keys[std::min(index + 1, keys.size() - 1)];
    // The first and last key have one neighbour, and take the slope towards it.
    if (&key == &before || &key == &after)
        return Slope(before, after);
    // The harmonic mean of the two slopes never overshoots either neighbour.
    const float in = Slope(before, key);
    const float out = Slope(key, after);
    // Slopes of 1 and 3 give 1.5. Slopes of opposite sign, or a level side, give 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their order and form a step.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({CurveKey{0, value}});
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // Finds the first key strictly later than time, so the span below is above zero. Where two
    // keys share a time, the last one counts.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin())
        return _keys.front().value;
    if (next == _keys.end())
        return _keys.back().value;

    const CurveKey& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The first part eases between the values and the second bends it by the tangents. From (0, 0)
    // to (1, 1) at 0.25 the first gives 0.15625; tangents of 1 add 0.09375, which makes the
    // straight line's 0.25.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

void AnimationCurve::Read(const DataNode& node) {
    if (node.IsNumber()) {
        *this = Constant(node.AsFloat());
        return;
    }
    std::vector<CurveKey> keys;
    std::vector<std::size_t> smoothKeys;
    node.ForEachItem([&](const DataNode& item) {
        float numbers[4] = {};
        const std::size_t count = item.ReadNumbers(numbers, 2);
        if (count == 0)
            return;
        if (!keys.empty() && numbers[0] < keys.back().time)
            return item.Fail("keys must be in order of time");
        // Smooth tangents need the key that follows, so they wait until the whole list is read.
        if (count == 2)
            smoothKeys.push_back(keys.size());
        // A third number alone serves as both tangents.
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[count == 4 ? 3 : 2]});
    });
    for (const std::size_t index : smoothKeys)
        keys[index].inTangent = keys[index].outTangent = SmoothTangent(keys, index);
    _keys = std::move(keys);
}

} // namespace Engine
