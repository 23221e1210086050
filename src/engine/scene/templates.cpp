/*
 * Keeps the trees built from template files, by path in `loaded` and without one in `unnamed`, and
 * owns them through raw pointers until Clear deletes them. Load and TryLoad build a tree on first
 * request and afterwards return the same one. Instantiate leaves the copying to Cloner, and
 * CounterpartIn finds a component's match in the copy.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/cloner.h"
#include "engine/scene/object_builder.h"

#include <list>
#include <map>

namespace Engine {
namespace {

// Null where the file is missing or broken.
std::map<std::string, GameObject*, std::less<>> loaded;
// A list, because Build holds a reference to its entry while the tree is built, and adding entries
// to a list does not move the others.
std::list<GameObject*> unnamed;

} // namespace

GameObject* Templates::Load(std::string_view path) {
    GameObject* root = TryLoad(path);
    // The result is dropped: this call is made for the error that Resources::Load reports.
    if (!root)
        Resources::Load<TemplateSource>(path);
    return root;
}

GameObject* Templates::TryLoad(std::string_view path) {
    // A null entry counts as found, so a path that failed is not tried again before Clear.
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    // Inserting the null entry first records a failure in advance. Map nodes stay put, so the
    // reference survives nested loads that insert other paths.
    GameObject*& root = loaded[std::string(path)];
    const auto source = Resources::TryLoad<TemplateSource>(path);
    return source ? Build(source->file, source->name, root) : nullptr;
}

bool Templates::Exists(std::string_view path) {
    const auto found = loaded.find(path);
    return (found != loaded.end() && found->second) || Resources::Exists<TemplateSource>(path);
}

bool Templates::IsAbstract(std::string_view path) {
    const auto source = Resources::TryLoad<TemplateSource>(path);
    return source && source->file.Root().Has("abstract") && source->file.Root().Member("abstract").AsBool();
}

GameObject* Templates::Build(const DataFile& file) {
    return file.IsValid() ? Build(file, file.Name(), unnamed.emplace_back()) : nullptr;
}

// The root is published before any field is read, so two templates may refer to each other.
GameObject* Templates::Build(const DataFile& file, std::string name, GameObject*& root) {
    root = new GameObject(std::move(name), nullptr);
    root->_home = GameObject::Home::Template;
    ObjectBuilder::Build(*root, file);
    return root;
}

void Templates::Clear() {
    // The map is emptied before the trees are deleted, so a lookup made meanwhile cannot return a
    // dead root. Deleting the null of a failed path does nothing.
    for (const auto& [path, root] : std::exchange(loaded, {}))
        delete root;
    for (const GameObject* root : std::exchange(unnamed, {}))
        delete root;
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return Cloner::Clone(original, parent, nullptr);
}

GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    const Cloner::Pose pose{position, rotation};
    return Cloner::Clone(original, parent, &pose);
}

Component& CounterpartIn(GameObject& copy, const Component& original) {
    const auto& components = original.GetGameObject().Components();
    // Matches by position: the third component of the original gives index 2, and so the third of
    // the copy. Both must list their components in the same order; `at` throws if the copy has too
    // few.
    const auto found = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    return *copy.Components().at(static_cast<std::size_t>(found - components.begin()));
}

} // namespace Engine
