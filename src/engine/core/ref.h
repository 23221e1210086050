#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace Engine {

// Names one object for the life of the process: a slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

// The base of everything that a Ref can point to: scene objects, their transforms and components, and any plain class
// whose holders must notice that it is gone.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId InstanceId() const { return _instanceId; }
    static bool Exists(ObjectId id) { return id.generation != 0 && _generations[id.slot] == id.generation; }

private:
    // Objects with static storage may die after this would have.
    [[clang::no_destroy]] static inline constinit std::vector<std::uint32_t> _generations;

    ObjectId _instanceId;
};

[[noreturn]] void AbortOnNullRef();

// A weak reference that reads null once its target is destroyed, and still compares and hashes as before, so it can be
// a key. T is an Object, or an interface that Objects implement; it may be incomplete wherever no Ref is made from a
// pointer. Converts to and from T*.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(IdOf(target)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return Object::Exists(_id) ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Object::Exists(_id)) [[unlikely]]
            AbortOnNullRef();
        return *_target;
    }

    ObjectId Id() const { return _id; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other.Id();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator<(const Ref& other) const { return _id < other._id; }

private:
    static ObjectId IdOf(T* target) {
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);
        return object ? object->InstanceId() : ObjectId{};
    }

    T* _target = nullptr;
    ObjectId _id;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return static_cast<std::size_t>(ref.Id().generation) << 32U | ref.Id().slot;
    }
};
