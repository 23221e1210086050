#pragma once

#include "engine/core/active_list.h"
#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <source_location>
#include <string_view>

// Opens the body of every component that data can name or whose fields data can set. Its other half, DEFINE_COMPONENT
// (engine/scene/define_component.h), stands in the source file. What follows it is private.
#define DECLARE_COMPONENT(Class, ...)                                                                                  \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Super = __VA_ARGS__;                                                                                         \
    static const ::Engine::ComponentType& StaticComponentType();                                                       \
    const ::Engine::ComponentType& GetComponentType() const override;                                                  \
                                                                                                                       \
private:

namespace Engine {

class Collider;
class ComponentType;

// A piece of behaviour on an object, which owns it. The engine drives it through the hooks below; one that overrides no
// per-frame hook, or is not active and enabled, costs nothing per frame.
class Component : public Object {
public:
    static const ComponentType& StaticComponentType();
    virtual const ComponentType& GetComponentType() const;

    // Not yet available in a constructor.
    GameObject& GetGameObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    void SetObjectActive(bool active) { _object->SetActive(active); }
    bool IsObjectActive() const { return _object->IsActiveSelf(); }

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }

    // Refused, with an error line, while the object is inactive. Disabling the component does not stop its routines.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(*this); }

    // Delayed calls run on scaled time and, unlike routines, also while the object is inactive.
    void CallLater(float seconds, std::function<void()> callback);
    // The method is one listed in DEFINE_COMPONENT.
    void CallLater(float seconds, std::string_view methodName);
    void CancelCalls(std::string_view methodName);
    void CancelCalls();

    // Logs an error that names this component, its object and the file that gave it.
    void ReportProblem(std::string_view problem, std::source_location origin = std::source_location::current()) const;

    // For Validate: one problem that names each of these reference fields that the data has left empty. A name that is
    // no field of the component is a problem too, which the checker finds on the game's own data.
    void ReportMissingParts(std::initializer_list<std::string_view> fields,
                            std::source_location origin = std::source_location::current()) const;

    // A reference field named with a widget's prefix (BTN_, IMG_, TMP_, GO_, ...), which the builder binds to the
    // object of that name and reports when the template has none.
    static bool IsPartName(std::string_view field);

    // For a widget that needs every part that Validate asks for: whether it has them. The first time it has not,
    // Validate's problems are error lines; later answers are silent.
    bool IsWhole() const;

    // The target of a field that data sets, or null when the data lacks it. The first miss of each field is an error
    // line that names it, so the caller only has to do nothing.
    template <class T>
    T* Linked(const Ref<T>& field, std::string_view name) const {
        T* target = field.Get();
        if (!target) [[unlikely]]
            ReportMissing(name);
        return target;
    }

    // Once, as soon as the object is first active, whether the component is enabled or not. Its fields are set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before its first Update or LateUpdate. Other objects may have called its methods already.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that has been awake.
    virtual void OnDestroy() {}

    // To every active and enabled component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // From the physics step, to the components on the objects of both colliders.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnLayerChanged() {}
    // After a keyframed clip has written to its fields.
    virtual void OnFieldsChanged() {}
    // Asked by the checker, of a component that has never been awake: calls ReportProblem for all that its data lacks.
    virtual void Validate() const {}

private:
    friend class Cloner;
    friend class GameObject;
    friend class ObjectBuilder;
    friend class Routines;
    friend class RoutineTask;
    friend class Scene;
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);

    void FollowObjectState();
    void Retire();
    void ReportMissing(std::string_view field) const;
    // Whether the field was named as missing while the template was built.
    bool WasReportedMissing(std::string_view field) const;
    void MarkReportedMissing(std::size_t fieldIndex);

    static inline int _problemCount = 0;

    GameObject* _object = nullptr;
    // The data file that added the component, as the problems it reports name it; empty for one made in code.
    std::string_view _sourceFile;
    // Bit i: field i was named as missing while its template was built, by the builder or by the failed read of its
    // reference, so Validate and Linked do not name it again. Fields past the 64th are named again.
    std::uint64_t _reportedMissing = 0;
    ListSlot _startSlot;
    ListSlot _updateSlot;
    ListSlot _lateUpdateSlot;
    int _routineCount = 0;
    bool _enabled = true;
    bool _hasUpdate = false;
    bool _hasLateUpdate = false;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;
    bool _retired = false;
};

template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    using InheritedHook = void (Component::*)();
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Component& component = *made;
    component._hasUpdate = !requires { requires std::same_as<decltype(&T::Update), InheritedHook>; };
    component._hasLateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), InheritedHook>; };
    return made;
}

} // namespace Engine
