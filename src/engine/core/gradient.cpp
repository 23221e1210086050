/*
 * Evaluates a colour ramp by binary search over its keys, which the constructor sorts by time; a
 * list read from data goes through that constructor too.
 */
#include "engine/core/gradient.h"

#include "engine/core/codec.h"

namespace Engine {

Gradient::Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty())
        return COLOR_WHITE;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    if (next == _keys.begin())
        return _keys.front().color;
    if (next == _keys.end())
        return _keys.back().color;
    // Here from.time <= time < next->time, so the two times differ. With keys at 0, 0.5 and 1, a
    // time of 0.75 blends the last two half and half.
    const GradientKey& from = *(next - 1);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

void Gradient::Read(const DataNode& node) {
    if (node.IsText()) {
        _keys = {{0, ReadAs<Color>(node)}};
        return;
    }
    std::vector<GradientKey> keys;
    node.ForEachItem([&](const DataNode& item) {
        // A malformed item is logged and left out; the others still count.
        if (!item.IsList() || item.Size() != 2)
            return item.Fail("expected [time, colour]");
        keys.push_back({item.Item(0).AsFloat(), ReadAs<Color>(item.Item(1))});
    });
    *this = Gradient(std::move(keys));
}

} // namespace Engine
