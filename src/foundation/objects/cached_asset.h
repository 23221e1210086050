/*
 * Loads a resource on the first request for its path and answers later requests from a map. Get
 * joins the path to PathBase, loads through Resources or Templates depending on T, and stores what
 * it finds; both Caching overloads are Get with the result ignored. Remove and Clear unload assets
 * before dropping them, while for templates they only forget the reference.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/references.h"
#include "engine/scene/templates.h"
#include "foundation/namespaces.h"

#include <map>

namespace Halvora::Util {

// Keeps resources of one type at hand, by their path below a folder. T is a kind of asset, or GameObject or a component
// for templates.
template <class T>
class CachedAsset {
public:
    // Templates last as long as the process.
    static constexpr bool isUnloadable = !std::is_base_of_v<Object, T>;
    using Handle = std::conditional_t<isUnloadable, Asset<T>, Ref<T>>;

    std::string PathBase;

    CachedAsset() = default;
    explicit CachedAsset(std::string pathBase) : PathBase(std::move(pathBase)) {}

    bool IsCached(std::string_view path) const { return assets.contains(path); }

    // Null, with an error line each time, when there is none.
    Handle Get(std::string_view path) {
        if (path.empty()) {
            Log::Error("Get : 가 Empty 입니다.");
            return nullptr;
        }
        // The key is the path as the caller gave it, without PathBase, so changing PathBase does
        // not affect entries already cached.
        if (const auto cached = assets.find(path); cached != assets.end())
            return cached->second;
        const std::string loadPath = LoadPathOf(path);
        const Handle asset = Load(loadPath);
        // Failures are not stored, so the next request for the path tries to load again.
        if (asset)
            assets.emplace(path, asset);
        else
            Log::Error("Get : {}는 존재하지 않는 Asset 입니다.", loadPath);
        return asset;
    }

    void Caching(std::string_view path) { Get(path); }

    void Caching(const std::vector<std::string>* paths) {
        if (!paths)
            return Log::Error("Caching : paths가 null 입니다.");
        for (const std::string& path : *paths)
            Get(path);
    }

    bool Remove(std::string_view path) {
        // Only a warning: the lookup still runs and finds nothing, since Get never stores an empty
        // path.
        if (path.empty())
            Log::Warning("Remove : path가 Empty 입니다.");
        const auto cached = assets.find(path);
        if (cached == assets.end())
            return false;
        Unload(cached->second);
        assets.erase(cached);
        return true;
    }

    void Clear() {
        for (const auto& [path, asset] : assets)
            Unload(asset);
        assets.clear();
        Resources::UnloadUnused();
    }

private:
    std::string LoadPathOf(std::string_view path) const {
        // A leading slash bypasses PathBase, and the slash stays in the path.
        if (PathBase.empty() || path.starts_with('/'))
            return std::string(path);
        // Both "ui" and "ui/" as PathBase turn "icon" into "ui/icon".
        return PathBase + (PathBase.ends_with('/') ? "" : "/") + std::string(path);
    }

    static Handle Load(std::string_view path) {
        if constexpr (isUnloadable) {
            return Resources::TryLoad<T>(path);
        } else {
            GameObject* root = Templates::TryLoad(path);
            return root ? PartOf<T>(*root) : nullptr;
        }
    }

    static void Unload(const Handle& asset) {
        if constexpr (isUnloadable)
            Resources::Unload(asset.get());
    }

    // The transparent comparator lets find and contains take a string_view without building a
    // string.
    std::map<std::string, Handle, std::less<>> assets;
};

} // namespace Halvora::Util
