#pragma once

#include "engine/core/ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// The part of an Event that does not depend on its arguments: who listens, and how a listener is recognised.
class EventBase {
public:
    void Clear();
    bool HasListeners() const;

    template <class Owner>
    void RemoveAll(const Owner* owner) {
        RemoveOwner(AddressOf(owner));
    }

protected:
    struct Identity {
        const void* owner = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> function{};

        bool operator==(const Identity&) const = default;
    };

    struct Listener {
        Identity identity;
        ObjectId lifetime; // Unset when the owner is not an Object.
        bool removed = false;

        bool IsAlive() const { return !removed && (lifetime == ObjectId{} || Object::Exists(lifetime)); }
    };

    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Owner>
    static const void* AddressOf(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>)
            return dynamic_cast<const void*>(owner);
        else
            return owner;
    }

    template <class Owner>
    static ObjectId LifetimeOf(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>)
            return Ref<const Owner>(owner).Id();
        else
            return {};
    }

    template <class Function>
    static Identity Identify(const void* owner, Function function) {
        Identity identity{owner};
        static_assert(sizeof function <= sizeof identity.function);
        std::memcpy(identity.function.data(), static_cast<const void*>(&function), sizeof function);
        return identity;
    }

    void Append(std::shared_ptr<Listener> listener);
    void RemoveLast(const Identity& identity);
    bool Contains(const Identity& identity) const;
    std::shared_ptr<const Listeners> Snapshot() const { return _listeners; }

private:
    void RemoveOwner(const void* owner);

    std::shared_ptr<Listeners> _listeners;
};

// A multicast callback. It raises over a snapshot, in the order of subscription, so a listener may subscribe,
// unsubscribe or raise again; one that was removed meanwhile is not called. Listeners whose owner is an Object (any
// component) go when it is destroyed; every other owner must remove its own.
//
//     OnLevelUp.Add(this, &LevelView::Refresh);        OnLevelUp.Remove(this, &LevelView::Refresh);
//     OnLevelUp.Add(this, [this](int level) { ... });  OnLevelUp.RemoveAll(this);
//     OnLevelUp.Add(&QuestManager::OnLevelUp);         OnLevelUp.Raise(3);
template <class... Args>
class Event : public EventBase {
public:
    // The callback is a method of the owner, or any function object.
    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            Subscribe(Identify(AddressOf(owner), callback), LifetimeOf(owner),
                      [owner, callback](Args... args) { (owner->*callback)(args...); });
        else
            Subscribe({AddressOf(owner)}, LifetimeOf(owner), std::move(callback));
    }

    template <class Result, class... Parameters>
    void Add(Result (*function)(Parameters...)) {
        Subscribe(Identify(nullptr, function), {}, function);
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner* owner, Method method) {
        RemoveLast(Identify(AddressOf(owner), method));
    }

    template <class Result, class... Parameters>
    void Remove(Result (*function)(Parameters...)) {
        RemoveLast(Identify(nullptr, function));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    bool Has(const Owner* owner, Method method) const {
        return Contains(Identify(AddressOf(owner), method));
    }

    void Raise(Args... args) const {
        const auto snapshot = Snapshot();
        if (!snapshot)
            return;
        for (const auto& listener : *snapshot)
            if (listener->IsAlive())
                static_cast<const Callable&>(*listener).call(args...);
    }

private:
    struct Callable : Listener {
        std::function<void(Args...)> call;
    };

    void Subscribe(const Identity& identity, ObjectId lifetime, std::function<void(Args...)> call) {
        Append(std::make_shared<Callable>(Callable{{identity, lifetime}, std::move(call)}));
    }
};

} // namespace Engine
