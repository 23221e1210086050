/*
 * Builds a Sprite from a picture and the optional JSON file beside it. FromFile loads the texture
 * first and gives up without one, then passes each member of the side file to ReadField, which
 * checks the value before storing it.
 */
#include "engine/render/sprite.h"

#include "engine/core/codec.h"

#include <filesystem>

namespace Engine {
namespace {

void ReadBorder(const DataNode& node, Sprite& sprite) {
    const auto [left, bottom, right, top] = ReadAs<std::array<float, 4>>(node);
    const Vec2 size = sprite.texture->Size();
    // Opposite margins may meet but not overlap: on a picture 64 wide, 40 and 24 fit, 40 and 30 do
    // not.
    if (std::min({left, bottom, right, top}) < 0.0f || left + right > size.x || bottom + top > size.y)
        return node.Fail("does not fit the picture");
    sprite.border = {left, bottom, right, top};
}

void ReadField(std::string_view name, const DataNode& node, Sprite& sprite) {
    if (name == "border")
        return ReadBorder(node, sprite);
    if (name != "pixelsPerUnit")
        return node.Fail("no such field");
    if (!node.IsNumber() || node.AsFloat() <= 0.0f)
        return node.Fail("expected a number above 0");
    sprite.pixelsPerUnit = node.AsFloat();
}

void ReadSideFile(const std::filesystem::path& file, Sprite& sprite) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        return;
    if (const DataFile data = DataFile::Open(file); data.IsValid())
        data.Root().ForEachMember([&](std::string_view name, const DataNode& node) { ReadField(name, node, sprite); });
}

} // namespace

Asset<Sprite> Sprite::FromFile(const std::string& path, const std::string& file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::filesystem::path(file).stem();
    sprite->texture = Texture::FromFile(path, file);
    if (!sprite->texture)
        return nullptr;
    // Hero.png gives Hero.sprite.json. The texture must be set by now, because ReadBorder measures
    // the margins against it.
    ReadSideFile(std::filesystem::path(file).replace_extension(".sprite.json"), *sprite);
    return sprite;
}

} // namespace Engine
