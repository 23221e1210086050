#pragma once

#include "engine/scene/templates.h"
#include "foundation/pool/pool_base.h"

namespace Tavrel::ObjectPool {

// A pool of components whose objects are active exactly while they are taken, and rest under one parent otherwise.
// Clones keep the name that Instantiate gives them.
template <class T>
class ObjectPool final : public Halvora::Util::PoolBase<T> {
public:
    using Initializer = std::function<void(T& item)>;

    bool InactiveObject = true;

    ObjectPool(T* origin, Initializer initializer, int capacity, Transform* t_PoolParent)
        : Halvora::Util::PoolBase<T>(origin, CloneUnder(t_PoolParent, std::move(initializer)), &Terminator),
          _t_PoolParent(t_PoolParent) {
        this->Prepare(capacity);
    }

    static void Terminator(T* item) {
        if (item)
            Destroy(&item->GetGameObject());
    }

private:
    static auto CloneUnder(Ref<Transform> parent, Initializer initializer) {
        return [parent, initializer = std::move(initializer)](T* origin) -> T* {
            if (!origin)
                return nullptr;
            T& clone = Instantiate(*origin, parent.Get());
            if (initializer)
                initializer(clone);
            return &clone;
        };
    }

    void OnGet(T& item) override { item.SetObjectActive(true); }

    void OnReturn(T& item) override {
        if (InactiveObject)
            item.SetObjectActive(false);
        item.GetGameObject().GetTransform().SetParent(_t_PoolParent);
    }

    Ref<Transform> _t_PoolParent;
};

} // namespace Tavrel::ObjectPool
