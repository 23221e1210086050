#pragma once

#include "engine/core/ref.h"
#include "foundation/namespaces.h"

namespace Halvora::Util {

// A pool as its objects see it, without their type. An object that the pool does not hold is ignored.
class IPoolBase : public Object {
public:
    virtual bool Contains(Object* item) const = 0;
    virtual void Return(Object* item) = 0;
    virtual void Terminate(Object* item) = 0;
};

// The notices that a pooled object receives: generate once, get and return for each use, terminate at the end.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // Null for an object that no pool has made, and once its pool has let it go or is gone itself.
    IPoolBase* OwnPool() const { return _ownPool; }
    void SetOwnPool(IPoolBase* pool) { _ownPool = pool; }

    virtual void OnGenerate() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}
    virtual void OnTerminate() {}

private:
    Ref<IPoolBase> _ownPool;
};

} // namespace Halvora::Util
