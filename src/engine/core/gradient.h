#pragma once

#include "engine/core/color.h"

#include <vector>

namespace Engine {

class DataNode;

struct GradientKey {
    float time = 0;
    Color color;
};

// Colours blended linearly along 0..1; without keys it is white. In data it is one colour or a list of [time, colour].
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return _keys; }
    void Read(const DataNode& node);

private:
    std::vector<GradientKey> _keys;
};

} // namespace Engine
