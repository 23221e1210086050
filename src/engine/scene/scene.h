#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Engine {

// Owns every live object and drives its components. Scenes are files, `path.scene.json`, numbered by the settings asset
// "Settings/Scenes"; loading one replaces all objects but those kept across scenes.
class Scene {
public:
    static constexpr std::string_view EXTENSION = ".scene.json";

    // Takes effect at the end of the frame. A scene that is missing or broken is logged and the present one stays.
    static void Load(int index);
    // By resource path, or by its name within "Scenes/". False when there is no such file.
    static bool Load(std::string_view path);
    // -1 before the first load, and for a scene that has no number.
    static int ActiveIndex();
    // Raised with the index once the new scene's objects are awake.
    static Event<int>& OnLoaded();
    static std::vector<std::string> Paths();

    static const std::vector<GameObject*>& Roots() { return _roots; }
    // A root of that name, or else the first match of GameObject::Find below a root. Active or not.
    static GameObject* Find(std::string_view path);

    // These walk the whole scene: not for every frame.
    template <class T>
    static std::vector<T*> FindComponents(bool includeInactive = false) {
        std::vector<T*> found;
        for (const GameObject* root : _roots)
            if (includeInactive || root->IsActiveSelf())
                root->CollectComponents(found, includeInactive);
        return found;
    }

    template <class T>
    static T* FindComponent(bool includeInactive = false) {
        const std::vector<T*> found = FindComponents<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // The scene's steps of a frame, for the frame loop, in this order.
    // Start and Update hooks.
    static void UpdateComponents();
    // Delayed calls, then routines.
    static void UpdateRoutines();
    // Start hooks of what was made meanwhile, then LateUpdate hooks.
    static void LateUpdate();
    // End-of-frame routines, destruction, then a pending load.
    static void EndFrame();

    static void NotifyPause(bool paused);
    static void NotifyQuit();
    // Destroys every object and template at once. Not from inside a frame.
    static void Shutdown();

private:
    friend class Component;
    friend class GameObject;
    friend void Destroy(GameObject* object, float delaySeconds);
    friend void Destroy(Component* component);
    friend void KeepAcrossScenes(GameObject& object);

    static void Enlist(Component& component);
    static void Delist(Component& component);
    static void Schedule(Component& owner, float seconds, std::string_view name, std::function<void()> callback);
    // An empty name stands for all of the owner's calls.
    static void Unschedule(const Component& owner, std::string_view name);
    static void Doom(GameObject& object, float delaySeconds);
    static void Doom(Component& component);
    static void Keep(GameObject& object);

    static void RunStarts();
    static void DestroyDoomed();
    static void DestroyRoots(bool persistentToo);
    static void LoadNow(const std::string& path);

    [[clang::no_destroy]] static inline std::vector<GameObject*> _roots;
};

} // namespace Engine
