/*
 * Drives components through three lists: Enlist puts an unstarted one on awaitingStart, and
 * RunStarts calls its Start and moves it on to the update lists its flags ask for. Delayed calls,
 * destruction and scene loads are only queued when asked for and carried out at set points of the
 * frame, so a hook can request them while a list is being walked. UpdateRoutines runs the due
 * calls. EndFrame destroys what is doomed and only then loads the pending scene.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/templates.h"

namespace Engine {
namespace {

struct SceneSettings {
    std::vector<std::string> scenes;
};
BOOST_DESCRIBE_STRUCT(SceneSettings, (), (scenes))

struct DelayedCall {
    // Null marks the call as spent or cancelled; RunDelayedCalls erases such entries after its
    // loop.
    Ref<Component> owner;
    double dueTime;
    // A view, not a copy: the characters must outlive the entry, as those of a string literal do.
    std::string_view name;
    std::function<void()> callback;
};

struct DoomedObject {
    Ref<GameObject> object;
    double dueTime;
};

ActiveList<Component> awaitingStart;
ActiveList<Component> updating;
ActiveList<Component> lateUpdating;
std::vector<DelayedCall> delayedCalls;
std::vector<DoomedObject> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
// Holds a single path, so the last successful request before EndFrame wins.
std::optional<std::string> pendingScene;
int activeIndex = -1;

void RunDelayedCalls() {
    // By index: a call may schedule others, which wait for the next frame.
    for (std::size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
        DelayedCall& call = delayedCalls[i];
        if (!call.owner || Time::Now() < call.dueTime)
            continue;
        // Marked as spent before it runs, with the callback moved to a local: a callback that
        // schedules another call can make the vector reallocate, and `call` would then dangle.
        call.owner = nullptr;
        if (const std::function<void()> callback = std::move(call.callback))
            callback();
    }
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.owner; });
}

// Goes through a list gathered beforehand, so the active state is checked again at each
// component's turn: an earlier notice may have switched it off.
template <class Notice>
void NotifyAll(Notice notice) {
    for (Component* component : Scene::FindComponents<Component>())
        if (component->IsActiveAndEnabled())
            notice(*component);
}

} // namespace

void Scene::Load(int index) {
    const std::vector<std::string> paths = Paths();
    if (index < 0 || index >= std::ssize(paths))
        return Log::Error("[Scene] there is no scene {}", index);
    pendingScene = paths[static_cast<std::size_t>(index)];
}

bool Scene::Load(std::string_view path) {
    std::string wanted(path);
    // The path as given is tried first. "Menu" becomes "Scenes/Menu" only when "Menu" itself is
    // not found. The form that was found is what gets stored, because LoadNow looks for exactly
    // that text in Paths() to get the index.
    if (!Resources::Locate(wanted, EXTENSION))
        wanted.insert(0, "Scenes/");
    if (!Resources::Locate(wanted, EXTENSION)) {
        Log::Error("[Scene] {}{}: no such file", path, EXTENSION);
        return false;
    }
    pendingScene = std::move(wanted);
    return true;
}

int Scene::ActiveIndex() {
    return activeIndex;
}

Event<int>& Scene::OnLoaded() {
    static Event<int> event;
    return event;
}

std::vector<std::string> Scene::Paths() {
    const auto settings = Resources::Load<SceneSettings>("Settings/Scenes");
    return settings ? settings->scenes : std::vector<std::string>();
}

GameObject* Scene::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    // "A/B/C" picks the first root named "A" and asks it for "B/C"; the answer of that root is
    // final, even when null. Without a slash, substr(0, npos) is the whole path.
    for (GameObject* root : _roots)
        if (root->Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
    for (const GameObject* root : _roots)
        if (GameObject* found = root->Find(path))
            return found;
    return nullptr;
}

void Scene::UpdateComponents() {
    // Starts come first, so a component started here also gets its first Update in this frame.
    RunStarts();
    updating.ForEach([](Component& component) { component.Update(); });
}

void Scene::UpdateRoutines() {
    RunDelayedCalls();
    Routines::Resume(RoutinePhase::AfterUpdate);
}

void Scene::LateUpdate() {
    RunStarts();
    lateUpdating.ForEach([](Component& component) { component.LateUpdate(); });
}

void Scene::EndFrame() {
    // Routines resume first because they may still doom objects or ask for a scene, and both are
    // then handled in this same call.
    Routines::Resume(RoutinePhase::EndOfFrame);
    DestroyDoomed();
    // The request is cleared before loading, so a Load made by a hook of the new scene stays
    // pending until the next EndFrame.
    if (const std::optional<std::string> path = std::exchange(pendingScene, std::nullopt))
        LoadNow(*path);
}

void Scene::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Shutdown() {
    DestroyRoots(true);
    Templates::Clear();
    // Cleared once the objects are gone, since their destruction hooks can still schedule calls or
    // ask for a scene.
    delayedCalls.clear();
    pendingScene.reset();
    activeIndex = -1;
}

void Scene::Enlist(Component& component) {
    if (!component._started)
        return awaitingStart.Add(component, component._startSlot);
    if (component._hasUpdate)
        updating.Add(component, component._updateSlot);
    if (component._hasLateUpdate)
        lateUpdating.Add(component, component._lateUpdateSlot);
}

// A component waits either for its Start or on the update lists, not both, so Remove has to accept
// a slot that is not in use.
void Scene::Delist(Component& component) {
    awaitingStart.Remove(component._startSlot);
    updating.Remove(component._updateSlot);
    lateUpdating.Remove(component._lateUpdateSlot);
}

void Scene::Schedule(Component& owner, float seconds, std::string_view name, std::function<void()> callback) {
    delayedCalls.push_back({&owner, Time::Now() + seconds, name, std::move(callback)});
}

// Only marks the entries, so a callback can cancel calls while RunDelayedCalls is still indexing
// the vector.
void Scene::Unschedule(const Component& owner, std::string_view name) {
    for (DelayedCall& call : delayedCalls)
        if (call.owner == &owner && (name.empty() || call.name == name))
            call.owner = nullptr;
}

void Scene::Doom(GameObject& object, float delaySeconds) {
    if (object.IsTemplate())
        return Log::Error("[Scene] {} is a template and cannot be destroyed", object.Path());
    // With a delay of 0 the object is due at the next DestroyDoomed; until then it stays live and
    // usable.
    doomedObjects.push_back({&object, Time::Now() + delaySeconds});
}

void Scene::Doom(Component& component) {
    if (component.GetGameObject().IsTemplate())
        return component.ReportProblem("is part of a template and cannot be destroyed");
    doomedComponents.emplace_back(&component);
}

void Scene::Keep(GameObject& object) {
    // Detached first: DestroyRoots looks at the home of roots alone, and a child would go down
    // with its parent.
    object.GetTransform().SetParent(nullptr);
    if (object._home == GameObject::Home::Scene)
        object._home = GameObject::Home::Persistent;
}

void Scene::RunStarts() {
    // Repeats because a Start hook can bring in further components that need their own Start
    // before the updates go on.
    while (awaitingStart.Size() > 0) {
        awaitingStart.ForEach([](Component& component) {
            awaitingStart.Remove(component._startSlot);
            component._started = true;
            // Has to follow `_started = true`, or the component would land on awaitingStart again.
            // It precedes Start so that a Delist during Start takes the component off the update
            // lists for good.
            Enlist(component);
            component.Start();
        });
    }
}

// By index: destruction hooks may doom more, which go in the same frame.
void Scene::DestroyDoomed() {
    std::size_t nextObject = 0;
    std::size_t nextComponent = 0;
    while (nextObject < doomedObjects.size() || nextComponent < doomedComponents.size()) {
        if (nextObject < doomedObjects.size()) {
            // A copy, because hooks run by DestroyNow may doom more objects and make the vector
            // reallocate.
            const DoomedObject doomed = doomedObjects[nextObject++];
            if (doomed.object && Time::Now() >= doomed.dueTime)
                doomed.object->DestroyNow();
        } else if (Component* component = doomedComponents[nextComponent++]) {
            component->Retire();
            component->GetGameObject().Erase(*component);
        }
    }
    // An entry that is not due yet still has its object and stays for a later frame. Components
    // have no delay, so their list is simply emptied.
    std::erase_if(doomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
    doomedComponents.clear();
}

// The scene's own objects go first, so that their hooks still find the persistent ones.
void Scene::DestroyRoots(bool persistentToo) {
    // Searches afresh on each pass, since DestroyNow and the hooks it runs change `_roots` and
    // would invalidate an iterator.
    while (true) {
        auto next = std::ranges::find(_roots, GameObject::Home::Scene, &GameObject::_home);
        if (next == _roots.end() && (!persistentToo || _roots.empty()))
            return;
        (next != _roots.end() ? *next : _roots.back())->DestroyNow();
    }
}

void Scene::LoadNow(const std::string& path) {
    // The file is located and opened before anything is destroyed, so a failure up to that point
    // leaves the present scene and its index as they were.
    const std::optional<std::string> location = Resources::Locate(path, EXTENSION);
    if (!location)
        return Log::Error("[Scene] {}{}: no such file", path, EXTENSION);
    const DataFile file = DataFile::Open(*location);
    if (!file.IsValid())
        return;

    DestroyRoots(false);
    const std::vector<std::string> paths = Paths();
    const auto numbered = std::ranges::find(paths, path);
    activeIndex = numbered == paths.end() ? -1 : static_cast<int>(numbered - paths.begin());

    GameObject contents(path, nullptr);
    ObjectBuilder::Build(contents, file);
    // `contents` is only a temporary parent for the builder. Its children are taken from it before
    // it goes out of scope, so they do not end with it.
    const std::vector<GameObject*> objects = std::exchange(contents._children, {});
    for (GameObject* object : objects)
        object->JoinScene(nullptr);

    // Everything is marked active before anything wakes, so a hook may reach any object of the scene.
    std::vector<Component*> components;
    for (GameObject* object : objects)
        object->SpreadActive(components);
    for (Component* component : components)
        component->FollowObjectState();
    OnLoaded().Raise(activeIndex);
}

} // namespace Engine
