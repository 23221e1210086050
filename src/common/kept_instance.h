#pragma once

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "foundation/namespaces.h"

#include <string>
#include <string_view>
#include <utility>

namespace Tavrel {

// The single instance of a manager that lasts across scenes, made on first use: a copy of its template, or a bare one
// named `name` when the template is missing (the loader logs that). The flag tells whether it came from the template.
template <class M>
std::pair<M*, bool> MakeKeptInstance(std::string_view originPath, std::string_view name) {
    const auto* origin = Templates::Load<M>(originPath);
    M* made = origin ? &Instantiate(*origin) : &GameObject::Create(std::string(name)).template AddComponent<M>();
    KeepAcrossScenes(made->GetGameObject());
    return {made, origin != nullptr};
}

// For a single-instance manager's Start: true, with a warning, when `self` is another copy, which the caller destroys.
inline bool IsSurplusCopy(const Component& self, const Component* instance, std::string_view name) {
    if (instance == &self)
        return false;
    Log::Warning("{} - Start 생성된 static instance 외에 다른 인스턴스의 start가 호출되었으므로 해당 인스턴스를 "
                 "파괴합니다.",
                 name);
    return true;
}

} // namespace Tavrel
