/*
 * Keeps a registry of pools by name, held in static members, so each component type T has its own
 * registry, parent and log switches. InitPool has to come first, as CreatePool refuses to work
 * without a parent. Get finds a pool by the name given, while Return asks the object for its pool
 * key, so that key must equal the name the pool was created under.
 */
#pragma once

#include "common/pools/object_pool.h"
#include "common/pools/pool_object_with_name.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Tavrel::ObjectPool {

// The named pools of one type of component, which implements IPoolObjectWithName. A pool never runs dry: it grows by
// one object when all are in use.
template <class T>
class ObjectPoolManager {
public:
    using Initializer = std::function<void(T& item)>;

    static inline bool LOG = false;        // pools made and released
    static inline bool LOG_DETAIL = false; // every take and return

    // Forgets the pools registered so far without clearing them.
    static void InitPool(Transform* t_PoolParent) {
        if (!t_PoolParent) {
            Log::Error("ObjectPoolManager: PoolParent 에 null 을 입력할 수 없습니다!!");
            return;
        }
        // Reached only with a valid parent; a null one leaves the earlier registry and parent
        // untouched.
        _poolDictionary.emplace();
        _t_PoolParent = t_PoolParent;
    }

    // False, with an error line, when the pool cannot be made; a duplicate name leaves the first
    // pool in place. The pool's constructor prepares the initial objects at once, so the cost of a
    // large size falls on this call.
    static bool CreatePool(std::string_view nameKey, T* objToPool, int initialPoolSize, Initializer initializer = {}) {
        if (!CanCreatePool(nameKey, objToPool))
            return false;
        _poolDictionary->emplace(nameKey, std::make_unique<ObjectPool<T>>(objToPool, std::move(initializer),
                                                                          initialPoolSize, _t_PoolParent));
        if (LOG)
            Log::Info("<color=#55ff88>[ObjectPoolManager.CreateObjectPool]</color> <color=#ffff00>[{0}]</color> "
                      "Created pool success. name: {1}",
                      initialPoolSize, nameKey);
        return true;
    }

    // Null, silently, for an unknown name.
    static T* Get(std::string_view objName) {
        if (LOG_DETAIL)
            Log::Info("<color=#00A6FF>[ObjectPoolManager.Get]</color> {}", objName);
        ObjectPool<T>* pool = FindPool(objName);
        return pool ? pool->Get() : nullptr;
    }

    static void Return(T& obj) {
        if (LOG_DETAIL)
            Log::Info("<color=#00A6FF>[ObjectPoolManager.Return]</color> {}", obj.GetGameObject().Name());
        // An object whose key matches no pool is left as it is, without a message.
        if (ObjectPool<T>* pool = FindPool(obj.GetObjectPoolKey()))
            pool->Return(Ref<T>(&obj));
    }

    static void ReturnAll() {
        if (!_poolDictionary)
            return;
        for (const auto& [name, pool] : *_poolDictionary)
            pool->ReturnAll();
    }

    // Clears the pools before dropping them, unlike InitPool. The parent is kept, so new pools can
    // be created straight afterwards; if none was ever set, CreatePool still refuses.
    static void ReleasePool() {
        if (_poolDictionary)
            for (const auto& [name, pool] : *_poolDictionary)
                pool->Clear();
        _poolDictionary.emplace();
        if (LOG)
            Log::Info("<color=#55ff88>[ObjectPoolManager.ReleasePool]</color> Release pool success.");
    }

    static bool CheckPoolExists(std::string_view nameKey) { return FindPool(nameKey) != nullptr; }

private:
    using Pools = std::map<std::string, std::unique_ptr<ObjectPool<T>>, std::less<>>;

    // The order matters: without a registry CheckPoolExists would simply answer false, so that
    // case is ruled out before the duplicate check.
    static bool CanCreatePool(std::string_view nameKey, const T* objToPool) {
        if (!_t_PoolParent)
            Log::Error("CreateObjectPool : Cannot create obj pool! Pool Parent is null!");
        else if (!objToPool)
            Log::Error("CreateObjectPool : Cannot create obj pool! Target Object is null!");
        else if (!_poolDictionary)
            Log::Error("CreateObjectPool : Cannot create obj pool! _poolDictionary is null!");
        else if (CheckPoolExists(nameKey))
            Log::Error("<color=#55ff88>[ObjectPoolManager.CreateObjectPool]</color> Already exists pool. name: {}",
                       nameKey);
        else
            return true;
        return false;
    }

    static ObjectPool<T>* FindPool(std::string_view name) {
        if (!_poolDictionary)
            return nullptr;
        // The map's transparent comparison lets a string_view be looked up without building a
        // string for each take and return.
        const auto found = _poolDictionary->find(name);
        return found != _poolDictionary->end() ? found->second.get() : nullptr;
    }

    // Empty until InitPool or ReleasePool fills it. Its destructor is not run at program exit, so
    // the pools are not torn down along with other static objects.
    [[clang::no_destroy]] static inline std::optional<Pools> _poolDictionary;
    static inline Ref<Transform> _t_PoolParent;
};

} // namespace Tavrel::ObjectPool
