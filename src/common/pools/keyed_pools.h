#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "foundation/namespaces.h"

#include <map>
#include <memory>
#include <string_view>

namespace Halvora::Util {
template <class T>
class ObjectPool;
}

namespace Tavrel::ObjectPool {

// The pools of a manager that lends one kind of pooled object in several looks: a pool for each look, cloned from that
// look's template under a parent of its own. A pool never runs dry: it grows by one when all its objects are in use.
// Where the pools are built or taken from, foundation/pool/object_pool.h is included.
template <class Key, class T>
class KeyedPools {
public:
    // Nothing, when the template is missing: its loader has said so.
    void Add(Key key, T* origin, Transform* parent, int capacity) {
        if (origin)
            _pools[key] = std::make_unique<Halvora::Util::ObjectPool<T>>(origin, parent, capacity);
    }

    // The pool of the key; null, with an error line naming the lender and its call, when there is none.
    Halvora::Util::ObjectPool<T>* Find(Key key, std::string_view lender, std::string_view call) const {
        const auto found = _pools.find(key);
        if (found == _pools.end()) {
            Log::Error("[{0} - {1}] _dmgFontPoolDict로 부터 타입에 해당하는 풀을 찾지 못함! {2}", lender, call,
                       EnumName(key));
            return nullptr;
        }
        return found->second.get();
    }

private:
    std::map<Key, std::unique_ptr<Halvora::Util::ObjectPool<T>>> _pools;
};

} // namespace Tavrel::ObjectPool
