#pragma once

#include "engine/core/asset.h"
#include "engine/core/codec.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

// The whole of a text resource.
struct TextAsset {
    static constexpr std::string_view EXTENSIONS[] = {".json", ".txt"};
    static Asset<TextAsset> FromFile(const std::string& path, const std::string& file);

    std::string text;
};

// Loads and caches what lies in the asset folders, by resource path: relative, with forward slashes, no extension.
//
// A kind of asset names its files and reads one, logging what is wrong and returning null when it cannot:
//     static constexpr std::string_view EXTENSIONS[] = {".png", ".svg"};
//     static Asset<Sprite> FromFile(const std::string& path, const std::string& file);
// Without FromFile the file is JSON and is read through the type's Codec; without EXTENSIONS it is a settings asset,
// `path.settings.json`. Templates have a loader of their own, Templates.
class Resources {
public:
    // A folder added later hides the files of earlier ones.
    static void AddRoot(const std::string& folder);
    static const std::vector<std::string>& Roots();

    // A missing or broken asset is logged, once, and gives null.
    template <class T>
    static Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Fetch(KindOf<T>(), path, true));
    }

    // As Load, but says nothing when there is no such file: for callers that have a line of their own.
    template <class T>
    static Asset<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(Fetch(KindOf<T>(), path, false));
    }

    template <class T>
    static bool Exists(std::string_view path) {
        return Locate(path, KindOf<T>().extensions).has_value();
    }

    // Forgets one asset, or all that nobody else holds. The memory goes with the last holder.
    static void Unload(const void* asset);
    static void UnloadUnused();

    // The file behind a resource path. A path that would leave the asset folders names none.
    static std::optional<std::string> Locate(std::string_view path, std::span<const std::string_view> extensions);
    static std::optional<std::string> Locate(std::string_view path, std::string_view extension);
    // The sorted resource paths of all files with this extension.
    static std::vector<std::string> List(std::string_view extension);
    // Logs when the file cannot be read.
    static std::optional<std::string> ReadFile(const std::string& file);

private:
    struct Kind {
        const std::type_info& type;
        std::span<const std::string_view> extensions;
        Asset<void> (*read)(const std::string& path, const std::string& file);
    };

    static constexpr std::string_view SETTINGS_EXTENSIONS[] = {".settings.json"};

    template <class T>
    static Asset<void> ReadAsset(const std::string& path, const std::string& file) {
        if constexpr (requires { T::FromFile(path, file); }) {
            return T::FromFile(path, file);
        } else {
            const DataFile data = DataFile::Open(file);
            if (!data.IsValid())
                return nullptr;
            auto asset = std::make_shared<T>();
            ReadValue(data.Root(), *asset);
            return asset;
        }
    }

    template <class T>
    static Kind KindOf() {
        using Plain = std::remove_const_t<T>;
        if constexpr (requires { Plain::EXTENSIONS; })
            return {typeid(Plain), Plain::EXTENSIONS, &ReadAsset<Plain>};
        else
            return {typeid(Plain), SETTINGS_EXTENSIONS, &ReadAsset<Plain>};
    }

    static Asset<void> Fetch(const Kind& kind, std::string_view path, bool reportMissing);
};

// In data an asset is its resource path, or null.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const DataNode& node, Asset<T>& asset) {
        asset = node.IsNull() ? nullptr : Resources::TryLoad<T>(node.AsText());
        if (!asset && node.IsText() && !Resources::Exists<T>(node.AsText()))
            node.Fail("there is no asset \"" + node.AsText() + "\"");
    }
};

} // namespace Engine
