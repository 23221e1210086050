/*
 * Walks down the object tree one path segment at a time, looking at direct children only.
 */
#include "ui_kit/ui_component_util.h"

#include "engine/core/log.h"
#include "foundation/type_name.h"

namespace Halvora::UIv2 {

// An empty path answers the starting transform itself. Among children of the same name the first
// one wins.
Transform* UIComponentUtil::FindChild(const Transform* self, std::string_view path) {
    if (!self) {
        Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return nullptr;
    }
    GameObject* object = &self->GetGameObject();
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash: "A/B" leaves "B". The last name has no slash after it, so
        // the minimum keeps the cut within the path.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        const auto child = std::ranges::find(object->Children(), name, &GameObject::Name);
        if (child == object->Children().end())
            return nullptr;
        object = *child;
    }
    return &object->GetTransform();
}

void UIComponentUtil::LogNotFound(const std::type_info& type, std::string_view path) {
    Log::Error("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}",
               Util::ShortTypeName(type), path);
}

} // namespace Halvora::UIv2
