#include "engine/scene/game_object.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// The first object `depth` levels below `parent` that has the name, in the order of the children. `reached` tells
// whether that level holds any object at all.
GameObject* FindAtDepth(const GameObject& parent, std::string_view name, int depth, bool& reached) {
    for (GameObject* child : parent.Children()) {
        if (depth == 0) {
            reached = true;
            if (child->Name() == name)
                return child;
        } else if (GameObject* found = FindAtDepth(*child, name, depth - 1, reached)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto* object = new GameObject(std::move(name), nullptr);
    object->JoinScene(parent ? &parent->GetGameObject() : nullptr);
    object->RefreshActive();
    return *object;
}

GameObject::GameObject(std::string name, GameObject* parent)
    : _name(std::move(name)), _transform(*this), _parent(parent) {
    if (parent)
        parent->_children.push_back(this);
}

GameObject::~GameObject() {
    // Taken out first, so that no component's destructor finds a freed child.
    for (GameObject* child : std::exchange(_children, {}))
        delete child;
}

std::string GameObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void GameObject::SetLayer(int layer) {
    if (layer == _layer)
        return;
    _layer = layer;
    for (const auto& component : _components)
        component->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf)
        return;
    _activeSelf = active;
    NoteHierarchyChange();
    RefreshActive();
}

bool GameObject::IsTemplate() const {
    return _parent ? _parent->IsTemplate() : _home == Home::Template;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int GameObject::SiblingIndex() const {
    const std::vector<GameObject*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>* siblings = Siblings();
    if (!siblings)
        return;
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
    NoteHierarchyChange();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

GameObject* GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    GameObject* found = FindNearest(path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

// Level by level, so that the shallowest match wins; it walks the upper levels again rather than keep a queue, as
// animators look their parts up while they play.
GameObject* GameObject::FindNearest(std::string_view name) const {
    for (int depth = 0;; ++depth) {
        bool reached = false;
        if (GameObject* found = FindAtDepth(*this, name, depth, reached))
            return found;
        if (!reached)
            return nullptr;
    }
}

void GameObject::JoinScene(GameObject* parent) {
    _parent = parent;
    _home = Home::Scene;
    Siblings()->push_back(this);
    _transform.Invalidate();
    NoteHierarchyChange();
}

bool GameObject::MoveUnder(GameObject* parent) {
    if (IsTemplate() || (parent && (parent->IsWithin(*this) || parent->IsTemplate()))) {
        Log::Error("[GameObject] {} cannot be moved under {}", Path(), parent ? parent->Path() : "the scene");
        return false;
    }
    // Whatever is being destroyed stays together until it is freed.
    if (_dying || (parent && parent->_dying))
        return false;
    Unlink();
    JoinScene(parent);
    return true;
}

void GameObject::Unlink() {
    NoteHierarchyChange();
    if (std::vector<GameObject*>* siblings = Siblings())
        std::erase(*siblings, this);
}

std::vector<GameObject*>* GameObject::Siblings() const {
    if (_parent)
        return &_parent->_children;
    return _home == Home::Scene || _home == Home::Persistent ? &Scene::_roots : nullptr;
}

void GameObject::NoteHierarchyChange() {
    for (GameObject* object = this; object; object = object->_parent)
        ++object->_hierarchyChangeCount;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    NoteHierarchyChange();
    attached.FollowObjectState();
    return attached;
}

void GameObject::Erase(Component& component) {
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
    NoteHierarchyChange();
}

// Flags are spread over the whole branch before any hook runs, so a hook sees its children as they will be. Hooks may
// switch objects again: nested calls stack their components on top of this call's.
void GameObject::RefreshActive() {
    static std::vector<Component*> affected;
    const std::size_t first = affected.size();
    const auto notifyAffected = [first] {
        const std::size_t end = affected.size();
        for (std::size_t i = first; i < end; ++i)
            if (!affected[i]->_object->_activeInHierarchy)
                affected[i]->StopAllRoutines();
        for (std::size_t i = first; i < end; ++i)
            affected[i]->FollowObjectState();
        affected.resize(first);
    };

    // A disable hook may be switching this branch on again. Those still to be disabled must be so first, or they would
    // have lost their routines without ever hearing of it.
    if (first > 0 && _activeSelf && !_activeInHierarchy) {
        CollectComponents(affected, false);
        notifyAffected();
    }
    SpreadActive(affected);
    notifyAffected();
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
    const bool aboveIsActive = _parent ? _parent->_activeInHierarchy : Siblings() != nullptr;
    const bool active = _activeSelf && aboveIsActive && !_dying;
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (GameObject* child : _children)
        child->SpreadActive(affected);
}

void GameObject::DestroyNow() {
    std::vector<GameObject*> branch{this};
    for (std::size_t i = 0; i < branch.size(); ++i) {
        GameObject* object = branch[i];
        object->_dying = true;
        branch.insert(branch.end(), object->_children.begin(), object->_children.end());
    }
    RefreshActive();
    for (Component* component : GetComponentsInChildren<Component>(true))
        component->Retire();
    Unlink();
    delete this;
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object)
        Scene::Doom(*object, delaySeconds);
}

void Destroy(Component* component) {
    if (component)
        Scene::Doom(*component);
}

void KeepAcrossScenes(GameObject& object) {
    Scene::Keep(object);
}

} // namespace Engine
