/*
 * Reads the basic field types from data nodes. Scalars take what the node's checked conversion
 * gives, which is 0, false or an empty text on a mismatch, while vectors, rects and colours keep
 * their old value when the list or hex text does not fit.
 */
#include "engine/core/codec.h"

namespace Engine {
namespace {

template <int SIZE>
void ReadVector(const DataNode& node, glm::vec<SIZE, float>& value) {
    // A plain 2 fills a Vec3 as (2, 2, 2).
    if (node.IsNumber()) {
        value = glm::vec<SIZE, float>(node.AsFloat());
        return;
    }
    float numbers[SIZE] = {};
    if (node.ReadNumbers(numbers, SIZE) == 0)
        return;
    for (int i = 0; i < SIZE; ++i)
        value[i] = numbers[i];
}

} // namespace

void ReadBasic(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void ReadBasic(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void ReadBasic(const DataNode& node, double& value) {
    value = node.AsDouble();
}

void ReadBasic(const DataNode& node, std::string& value) {
    value = node.AsText();
}

void ReadBasic(const DataNode& node, Vec2& value) {
    ReadVector(node, value);
}

void ReadBasic(const DataNode& node, Vec3& value) {
    ReadVector(node, value);
}

void ReadBasic(const DataNode& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadBasic(const DataNode& node, Quat& value) {
    // Goes through a fresh Vec3, so a list that does not fit gives the rotation of zero angles,
    // not the old one.
    value = FromEuler(ReadAs<Vec3>(node));
}

void ReadBasic(const DataNode& node, Rect& value) {
    float numbers[4] = {};
    if (node.ReadNumbers(numbers, 4) != 0)
        value = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

void ReadBasic(const DataNode& node, Color& value) {
    if (node.IsText()) {
        const std::optional<Color> color = Color::FromHex(node.AsText());
        if (!color)
            return node.Fail("expected a colour such as \"#RRGGBB\"");
        value = *color;
        return;
    }
    // Alpha starts at 1, so [1, 0, 0] is opaque red.
    float channels[4] = {0, 0, 0, 1};
    if (node.ReadNumbers(channels, 3) != 0)
        value = {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Engine
