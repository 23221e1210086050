/*
 * Resolves a component type and an id to a template, using the path format registered for that
 * type. Fetch holds the untyped part of GetPrefab: it looks in the cache, then builds the path,
 * loads the template and lets the find callback pick the component from its root.
 */
#include "foundation/objects/prefab_loader.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "foundation/type_name.h"

namespace Halvora::Util {

namespace {

std::string PathOf(std::string format, int id) {
    constexpr std::string_view PLACEHOLDER = "{0}";
    // Searching resumes where the number went in, which cannot contain the placeholder, so the
    // loop ends. "unit/{0}/{0}" with 7 gives "unit/7/7".
    for (std::size_t at = format.find(PLACEHOLDER); at != std::string::npos; at = format.find(PLACEHOLDER, at))
        format.replace(at, PLACEHOLDER.size(), std::to_string(id));
    return format;
}

} // namespace

PrefabLoader& PrefabLoader::Instance() {
    static PrefabLoader instance;
    return instance;
}

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
    if (types.empty() || types.size() != pathFormats.size())
        return Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
    for (std::size_t i = 0; i < types.size(); ++i)
        _resourcePathSet[types[i]] = pathFormats[i];
}

Component* PrefabLoader::Fetch(const std::type_info& type, int id, Component* (*find)(const GameObject& root)) {
    // This creates an empty entry when there is none, and the reference lets the assignment below
    // fill the cache. After a failure the entry stays null, so the next call tries again.
    Ref<Component>& prefab = _resourceSetSet[type][id];
    if (prefab)
        return prefab;
    const auto format = _resourcePathSet.find(type);
    if (format == _resourcePathSet.end()) {
        Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: {}",
                   ShortTypeName(type));
        return nullptr;
    }
    const std::string path = PathOf(format->second, id);
    const GameObject* root = Templates::TryLoad(path);
    prefab = root ? find(*root) : nullptr;
    if (!prefab)
        Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {},  path: {}", ShortTypeName(type),
                   path);
    return prefab;
}

} // namespace Halvora::Util
