#pragma once

#include "engine/scene/templates.h"
#include "foundation/pool/pool_base.h"

namespace Halvora::Util {

// A pool of components, each on a scene object of its own. Returning one deactivates its object; taking one leaves
// activating it to the caller.
template <class T>
class ObjectPool final : public PoolBase<T> {
public:
    using Initializer = std::function<void(T& item)>;

    bool InactiveObject = true;

    ObjectPool(T* origin, typename PoolBase<T>::Generator generator, int capacity)
        : PoolBase<T>(origin, std::move(generator), &Terminator) {
        this->Fill(capacity);
    }

    // These two clone the origin under the parent and give each clone the origin's own name.
    ObjectPool(T* origin, Transform* initParent, int capacity)
        : ObjectPool(origin, initParent, Initializer(), capacity) {}
    ObjectPool(T* origin, Transform* initParent, Initializer initializer, int capacity)
        : ObjectPool(origin, CloneUnder(initParent, std::move(initializer)), capacity) {}

    static void Terminator(T* item) {
        if (item) {
            Destroy(&item->GetGameObject());
        }
    }

private:
    static typename PoolBase<T>::Generator CloneUnder(Ref<Transform> parent, Initializer initializer) {
        return [parent, initializer = std::move(initializer)](T* origin) -> T* {
            if (!origin) {
                Log::Error("[ObjectPool] The object to clone is missing.");
                return nullptr;
            }
            T& clone = Instantiate(*origin, parent.Get());
            clone.GetGameObject().SetName(origin->GetGameObject().Name());
            if (initializer) {
                initializer(clone);
            }
            return &clone;
        };
    }

    void OnReturn(T& item) override {
        if (InactiveObject) {
            item.SetObjectActive(false);
        }
    }
};

} // namespace Halvora::Util
