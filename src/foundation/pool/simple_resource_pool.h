#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/templates.h"
#include "foundation/namespaces.h"
#include "foundation/type_name.h"

namespace Halvora::Util {

// Keeps every resource of type T that has been asked for loaded: an asset, a template, or a template's component.
template <class T>
class SimpleResourcePool {
public:
    // An Asset<T>, or for templates a Ref<T>. A path that loads nothing gives null and an error line, every time.
    static auto GetResource(std::string_view resourcePath) {
        static std::map<std::string, decltype(Load(resourcePath)), std::less<>> loadedResourceSet;
        if (const auto found = loadedResourceSet.find(resourcePath); found != loadedResourceSet.end()) {
            return found->second;
        }
        auto resource = Load(resourcePath);
        if (resource) {
            loadedResourceSet.emplace(resourcePath, resource);
        } else {
            Log::Error("[SimpleResourcePool<{}>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: {}",
                       ShortTypeName(typeid(T)), resourcePath);
        }
        return resource;
    }

private:
    static auto Load(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return Ref<T>(Templates::TryLoad(path));
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return Ref<T>(Templates::TryLoad<T>(path));
        } else {
            return Resources::TryLoad<T>(path);
        }
    }
};

} // namespace Halvora::Util
