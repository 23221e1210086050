/*
 * Keeps the list of layer names and turns names into layer numbers and bit masks. The list is
 * loaded once, on first use, and a layer's number is its position in it. Lookups by name and from
 * data share Find, which takes the first match.
 */
#include "engine/scene/layers.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Engine {
namespace {

struct LayerSettings {
    std::vector<std::string> names;
};
BOOST_DESCRIBE_STRUCT(LayerSettings, (), (names))

std::vector<std::string> LoadNames() {
    // "Default" goes in front, so the first name in the settings is layer 1 and 31 names fit. With
    // 32 the list has 33 entries and the last is dropped.
    std::vector<std::string> names{"Default"};
    if (const auto settings = Resources::TryLoad<LayerSettings>("Settings/Layers"))
        names.insert(names.end(), settings->names.begin(), settings->names.end());
    if (names.size() > Layers::MAX_COUNT) {
        Log::Error("[Layers] Settings/Layers names more than {} layers", Layers::MAX_COUNT);
        names.resize(Layers::MAX_COUNT);
    }
    return names;
}

std::optional<int> Find(std::string_view name) {
    const std::vector<std::string>& names = Layers::Names();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

} // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask.Add(Layers::IndexOf(name));
    return mask;
}

// Ignores a number outside 0 to 31, since a shift by that much is undefined. Layer 3 sets the bit
// of value 8.
void LayerMask::Add(int layer) {
    if (layer >= 0 && layer < Layers::MAX_COUNT)
        bits |= 1U << layer;
}

void LayerMask::Read(const DataNode& node) {
    bits = 0;
    // An unknown name reads as layer 0, so it adds the default layer to the mask.
    node.ForEachItem([this](const DataNode& item) { Add(Layers::Read(item)); });
}

const std::vector<std::string>& Layers::Names() {
    static const std::vector<std::string> names = LoadNames();
    return names;
}

int Layers::IndexOf(std::string_view name) {
    const std::optional<int> index = Find(name);
    if (!index)
        Log::Error("[Layers] there is no layer \"{}\"", name);
    return index.value_or(0);
}

int Layers::Read(const DataNode& node) {
    const std::optional<int> index = Find(node.AsText());
    if (!index && node.IsText())
        node.Fail(fmt::format("there is no layer \"{}\"", node.AsText()));
    return index.value_or(0);
}

} // namespace Engine
