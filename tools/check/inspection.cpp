/*
 * Builds the game scene one time, without waking it, and finds components and fields in it by
 * name.
 */
#include "check/inspection.h"

#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace Check {

const GameObject& GameScene() {
    // The function runs on the first call only, and later calls share its result. It takes the
    // last of the scene paths; when there is none, or the file is not found or not built, an empty
    // object takes its place, so callers never need to test for null.
    static const GameObject& scene = []() -> const GameObject& {
        const std::vector<std::string> paths = Scene::Paths();
        const auto file = paths.empty() ? std::nullopt : Resources::Locate(paths.back(), Scene::EXTENSION);
        const GameObject* built = file ? Templates::Build(DataFile::Open(*file)) : nullptr;
        return built ? *built : GameObject::Create("Game");
    }();
    return scene;
}

std::vector<Component*> ComponentsIn(const GameObject& root, std::string_view type) {
    const ComponentType* wanted = ComponentType::Find(type);
    if (!wanted) {
        Log::Error("[Check] the game has no component {}", type);
        return {};
    }
    std::vector<Component*> found = root.GetComponentsInChildren<Component>(true);
    std::erase_if(found, [&](const Component* component) { return !component->GetComponentType().IsA(*wanted); });
    return found;
}

bool IsSet(const Component& component, std::string_view name) {
    const FieldInfo* field = component.GetComponentType().FindField(name);
    // A field that does not exist counts as unset and logs nothing here, so the caller has to
    // report a false result.
    return field && !field->IsUnsetReference(component);
}

} // namespace Check
