/*
 * Keeps an event's listeners in a shared list that is copied on write. A raise walks a snapshot,
 * so removal only flags the shared listener records, and the raise sees the flag even in an older
 * copy of the list. Flagged or expired entries stay until the next Append sweeps them out.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Engine {

void EventBase::Clear() {
    if (!_listeners)
        return;
    // A raise in progress still holds these records through its snapshot after the list is
    // dropped, so they must be flagged too.
    for (const auto& listener : *_listeners)
        listener->removed = true;
    _listeners.reset();
}

bool EventBase::HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, &Listener::IsAlive);
}

void EventBase::Append(std::shared_ptr<Listener> listener) {
    // A raise in progress shares the list and must not see it change.
    if (!_listeners)
        _listeners = std::make_shared<Listeners>();
    else if (_listeners.use_count() > 1)
        _listeners = std::make_shared<Listeners>(*_listeners);
    std::erase_if(*_listeners, [](const auto& existing) { return !existing->IsAlive(); });
    _listeners->push_back(std::move(listener));
}

void EventBase::RemoveLast(const Identity& identity) {
    if (!_listeners)
        return;
    // The search runs from the back, so removing A after subscribing A, B, A leaves A, B.
    const auto found = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const auto& listener) {
        return listener->IsAlive() && listener->identity == identity;
    });
    if (found != _listeners->rend())
        (*found)->removed = true;
}

bool EventBase::Contains(const Identity& identity) const {
    return _listeners && std::ranges::any_of(*_listeners, [&](const auto& listener) {
               return listener->IsAlive() && listener->identity == identity;
           });
}

void EventBase::RemoveOwner(const void* owner) {
    if (!_listeners)
        return;
    for (const auto& listener : *_listeners)
        if (listener->identity.owner == owner)
            listener->removed = true;
}

} // namespace Engine
