#pragma once

#include <algorithm>
#include <bit>
#include <functional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "foundation/pool/pool_object.h"

namespace Halvora::Util {

// A pool of objects of type T, an Engine::Object. It makes them from a template, hands out the most recently returned
// one first, and never holds more than its capacity, which Get and Prepare raise unless told not to. Each step is
// announced to a subclass's hooks and then to the object, if that is an IPoolObject. An object destroyed behind the
// pool's back gets no notices and is never handed out. Get and Return allocate nothing while an object is ready.
template <class T>
class PoolBase : public IPoolBase {
public:
    // May answer null.
    using Generator = std::function<T*(T* origin)>;
    using TerminatorFunction = std::function<void(T* item)>;

    static constexpr int Limit = 2147483591;

    T* Origin() const { return _origin; }
    int Capacity() const { return _capacity; }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int ActiveCount() const { return static_cast<int>(_actives.size()); }
    int InactiveCount() const { return static_cast<int>(_inactives.size()); }
    int AvailableCount() const { return _capacity - ActiveCount(); }
    int EmptyCount() const { return _capacity - Count(); }

    // Null when the pool is exhausted and may not grow, or the generator fails. It does not activate the object.
    T* Get(bool increaseCapacity = true) {
        T* item = PopInactive();
        if (!item) {
            if (increaseCapacity && EmptyCount() <= 0) {
                Resize(_capacity + 1);
            }
            item = EmptyCount() > 0 ? TryGenerate() : nullptr;
        }
        if (item) {
            _places[item] = _actives.size();
            _actives.push_back(item);
            GetEvent(*item);
        }
        return item;
    }

    void Return(Ref<T> item) {
        if (RemoveActive(item)) {
            ReturnEvent(item);
            _inactives.push_back(item);
        }
    }

    void ReturnAll() {
        for (const Ref<T>& item : CloneActives()) {
            Return(item);
        }
    }

    // Lets one object go. The capacity stays.
    void Terminate(Ref<T> item) {
        if (RemoveActive(item)) {
            ReturnEvent(item);
            TerminateEvent(item);
        } else if (std::erase(_inactives, item) > 0) {
            TerminateEvent(item);
        }
    }

    bool Contains(Ref<T> item) const { return _places.contains(item); }

    bool Contains(Object* item) const override { return Contains(Typed(item)); }
    void Return(Object* item) override { Return(Typed(item)); }
    void Terminate(Object* item) override { Terminate(Typed(item)); }

    // Lets every object go. The capacity stays.
    virtual void Clear(bool trimExcess = false) {
        for (const Ref<T>& item : CloneActives()) {
            Terminate(item);
        }
        TerminateInactivesFrom(0);
        if (trimExcess) {
            TrimExcess();
        }
    }

    // Growing makes no object. Shrinking lets the most recently returned ones go, and is refused below the active
    // count.
    virtual void Resize(int capacity, bool trimExcess = false) {
        if (capacity < 0) {
            throw std::out_of_range("capacity");
        }
        if (capacity > Limit) {
            Log::Info("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity", "Limit", capacity, Limit);
            return;
        }
        if (capacity < ActiveCount()) {
            return;
        }
        const int previous = std::exchange(_capacity, capacity);
        if (capacity >= previous) {
            return;
        }
        TerminateInactivesFrom(std::min(InactiveCount(), AvailableCount()));
        if (trimExcess) {
            TrimExcess();
        }
    }

    // Makes inactive objects ahead. When they do not all fit, the capacity grows by the whole count, or none is made.
    void Prepare(int count, bool increaseCapacity = true) {
        if (count <= 0) {
            return;
        }
        if (increaseCapacity && EmptyCount() < count) {
            Resize(static_cast<int>(std::min<int64_t>(int64_t{_capacity} + count, Limit + 1)));
        }
        if (EmptyCount() < count) {
            return;
        }
        ReserveFor(Count() + count);
        for (int i = 0; i < count; ++i) {
            if (const Ref<T> item = TryGenerate()) {
                ReturnEvent(item);
                _inactives.push_back(item);
            }
        }
    }

    // `comparison(a, b)` is true when a goes before b. Get hands out the last one next.
    void SortInactives(const auto& comparison) {
        DropDestroyedInactives();
        std::stable_sort(_inactives.begin(), _inactives.end(),
                         [&](const Ref<T>& a, const Ref<T>& b) { return comparison(*a, *b); });
    }

    // These views last until the pool next changes; walk a clone to return or take objects meanwhile.
    std::span<const Ref<T>> GetActives() const { return _actives; }
    std::span<const Ref<T>> GetInactives() const { return _inactives; }
    std::vector<Ref<T>> CloneActives() const { return _actives; }
    std::vector<Ref<T>> CloneInactives() const { return _inactives; }

protected:
    // The pool starts empty, because hooks cannot reach a subclass from here: its constructor ends by calling Fill.
    PoolBase(T* origin, Generator generator, TerminatorFunction terminator)
        : _origin(origin), _generator(std::move(generator)), _terminator(std::move(terminator)) {
        if (!_generator) {
            throw std::invalid_argument("PoolBase : generator is null");
        }
        if (!_terminator) {
            throw std::invalid_argument("PoolBase : terminator is null");
        }
    }

    // Sets the capacity and makes that many inactive objects.
    void Fill(int capacity) {
        Resize(capacity);
        Prepare(capacity);
    }

    virtual void OnGenerate(T& /*item*/) {}
    virtual void OnGet(T& /*item*/) {}
    virtual void OnReturn(T& /*item*/) {}
    virtual void OnTerminate(T& /*item*/) {}

    void TrimExcess() {
        _actives.shrink_to_fit();
        _inactives.shrink_to_fit();
        _inactives.reserve(GetOptimalCapacity(InactiveCount()));
    }

private:
    static constexpr std::size_t NOT_ACTIVE = SIZE_MAX;
    static constexpr unsigned SMALLEST_STORAGE = 4;

    static Ref<T> Typed(Object* item) { return dynamic_cast<T*>(item); }
    static IPoolObject* AsPoolObject(T& item) { return dynamic_cast<IPoolObject*>(&item); }

    static std::size_t GetOptimalCapacity(int count) {
        return std::clamp<unsigned>(std::bit_ceil(static_cast<unsigned>(count)), SMALLEST_STORAGE, Limit);
    }

    // False, with the exception logged, when the step threw.
    static bool Guarded(const auto& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            Log::Write(LogType::Exception, error.what());
            return false;
        }
    }

    // Either list may come to hold every object.
    void ReserveFor(int count) {
        _actives.reserve(GetOptimalCapacity(count));
        _inactives.reserve(GetOptimalCapacity(count));
    }

    T* PopInactive() {
        while (!_inactives.empty()) {
            const Ref<T> item = _inactives.back();
            _inactives.pop_back();
            if (item) {
                return item;
            }
            _places.erase(item);
        }
        return nullptr;
    }

    void DropDestroyedInactives() {
        std::erase_if(_inactives, [&](const Ref<T>& item) { return !item && _places.erase(item) > 0; });
    }

    bool RemoveActive(const Ref<T>& item) {
        const auto found = _places.find(item);
        if (found == _places.end() || found->second == NOT_ACTIVE) {
            return false;
        }
        const std::size_t place = found->second;
        _actives[place] = _actives.back();
        _places[_actives[place]] = place;
        _actives.pop_back();
        found->second = NOT_ACTIVE;
        return true;
    }

    void TerminateInactivesFrom(int first) {
        const std::vector<Ref<T>> leaving(_inactives.begin() + first, _inactives.end());
        _inactives.resize(first);
        for (const Ref<T>& item : leaving) {
            TerminateEvent(item);
        }
    }

    T* TryGenerate() {
        Ref<T> item;
        const bool succeeded = Guarded([&] {
            item = _generator(_origin);
            if (item) {
                GenerateEvent(*item);
            }
        });
        if (!item) {
            return nullptr;
        }
        if (!succeeded) {
            TerminateEvent(item);
            return nullptr;
        }
        _places[item] = NOT_ACTIVE;
        ReserveFor(Count() + 1);
        return item;
    }

    void GenerateEvent(T& item) {
        IPoolObject* pooled = AsPoolObject(item);
        if (pooled) {
            pooled->SetOwnPool(this);
        }
        OnGenerate(item);
        if (pooled) {
            pooled->OnGenerate();
        }
    }

    void GetEvent(T& item) {
        OnGet(item);
        if (IPoolObject* pooled = AsPoolObject(item)) {
            pooled->OnGet();
        }
    }

    void ReturnEvent(const Ref<T>& item) {
        if (!item) {
            return;
        }
        OnReturn(*item);
        if (IPoolObject* pooled = AsPoolObject(*item)) {
            pooled->OnReturn();
        }
    }

    void TerminateEvent(const Ref<T>& item) {
        _places.erase(item);
        if (!item) {
            return;
        }
        IPoolObject* pooled = AsPoolObject(*item);
        Guarded([&] {
            OnTerminate(*item);
            if (pooled) {
                pooled->OnTerminate();
            }
        });
        if (pooled) {
            pooled->SetOwnPool(nullptr);
        }
        Guarded([&] { _terminator(item); });
    }

    Ref<T> _origin;
    Generator _generator;
    TerminatorFunction _terminator;
    int _capacity = 0;
    std::vector<Ref<T>> _actives;
    std::vector<Ref<T>> _inactives;                  // a stack; the top is the end
    std::unordered_map<Ref<T>, std::size_t> _places; // of every object held: its index in _actives, or NOT_ACTIVE
};

} // namespace Halvora::Util
