#pragma once

#include "engine/core/ref.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

// Makes a component and notes which per-frame hooks it overrides. Defined with Component.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);

// A thing in the scene: a name, a layer, a transform, components and children. The scene owns it; hold it by Ref.
// Objects come from templates (Instantiate) or from Create, and go through Destroy.
class GameObject final : public Object {
public:
    // An empty, active object at its parent's origin.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by slashes.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    // Runs the creation, enable and disable hooks of everything below at once, parents first.
    void SetActive(bool active);
    // A template and everything in it can be read and cloned, but is never active.
    bool IsTemplate() const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    GameObject* Parent() const { return _parent; }
    // Copy the list before reparenting or creating children while walking it.
    const std::vector<GameObject*>& Children() const { return _children; }
    // True for the object itself as well.
    bool IsWithin(const GameObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // The nearest descendant of that name; "Row/Icon" finds the nearest Icon in the nearest Row.
    GameObject* Find(std::string_view path) const;

    // Changes whenever any object is activated, deactivated, reparented, reordered, destroyed or given a component, at
    // or below this one.
    std::uint32_t HierarchyChangeCount() const { return _hierarchyChangeCount; }

    // On an active object the new component's creation and enable hooks run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // T may be an interface. Each of these looks at the object itself first.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (T* found = As<T>(component.get()))
                return found;
        return nullptr;
    }

    // Each component that is a T, in order. The visit must not add or remove components.
    template <class T, class Visit>
    void ForEachComponent(Visit visit) const {
        for (const auto& component : _components)
            if (T* match = As<T>(component.get()))
                visit(*match);
    }

    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            if (includeInactive || (*child)->_activeSelf)
                found = (*child)->GetComponentInChildren<T>(includeInactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, includeInactive);
        return found;
    }

    template <class T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components)
            if (T* match = As<T>(component.get()))
                found.push_back(match);
        for (const GameObject* child : _children)
            if (includeInactive || child->_activeSelf)
                child->CollectComponents(found, includeInactive);
    }

private:
    friend class Cloner;
    friend class ObjectBuilder;
    friend class Scene;
    friend class Templates;
    friend class Transform;

    // A dynamic_cast that fails compares class names all the way up the hierarchy; whether it succeeds depends only
    // on the component's class, so that answer is kept for each class met.
    template <class T, class Base>
    static T* As(Base* component) {
        [[clang::no_destroy]] static std::unordered_map<const std::type_info*, bool> isA;
        const auto [entry, isNew] = isA.try_emplace(&typeid(*component), false);
        if (isNew)
            entry->second = dynamic_cast<T*>(component) != nullptr;
        if (!entry->second)
            return nullptr;
        if constexpr (std::is_base_of_v<Base, T>)
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);
    }

    // Where a root object lives. One that is being built is held back until its fields are set.
    enum class Home { Building, Template, Scene, Persistent };

    GameObject(std::string name, GameObject* parent);
    ~GameObject() override;

    void JoinScene(GameObject* parent);
    bool MoveUnder(GameObject* parent);
    void Unlink();
    std::vector<GameObject*>* Siblings() const;
    void NoteHierarchyChange();
    GameObject* FindNearest(std::string_view name) const;

    Component& Attach(std::unique_ptr<Component> component);
    void Erase(Component& component);

    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    // Runs the disable and destruction hooks of everything below, then frees it.
    void DestroyNow();

    std::string _name;
    Transform _transform;
    GameObject* _parent;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::uint32_t _hierarchyChangeCount = 0;
    int _layer = 0;
    Home _home = Home::Building;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

// These take effect at the end of the frame; until then the target lives on as it is. Null is ignored.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);

// Makes the object a root that survives scene loads.
void KeepAcrossScenes(GameObject& object);

} // namespace Engine
