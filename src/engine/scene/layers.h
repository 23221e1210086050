#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DataNode;

// A set of layers. In data it is a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1U) != 0; }
    void Add(int layer);
    void Read(const DataNode& node);
};

// The names of the layers that objects lie on, from the settings asset "Settings/Layers". Layer 0 is "Default".
class Layers {
public:
    static constexpr int MAX_COUNT = 32;

    static const std::vector<std::string>& Names();
    // An unknown name is logged and gives the default layer.
    static int IndexOf(std::string_view name);
    static int Read(const DataNode& node);
};

} // namespace Engine
