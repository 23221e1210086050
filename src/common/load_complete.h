#pragma once

#include "engine/scene/templates.h"
#include "foundation/namespaces.h"

namespace Tavrel {

// For a component that relies on its parts once it is made: its template, or null, with an error line, when that is
// missing or lacks one of them.
template <class T>
T* LoadComplete(std::string_view path) {
    T* origin = Templates::Load<T>(path);
    if (!origin || origin->IsComplete())
        return origin;
    origin->Validate();
    return nullptr;
}

} // namespace Tavrel
