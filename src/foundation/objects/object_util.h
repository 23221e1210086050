#pragma once

#include "engine/scene/references.h"
#include "engine/scene/templates.h"
#include "foundation/objects/prefab_loader.h"

namespace Halvora::Util {

// Clones templates into the scene with a given local pose. Every failure gives null and, except for a resource path
// with nothing behind it, an error line.
class ObjectUtil {
public:
    static GameObject* Instantiate(const GameObject* prefab, Transform* parent, Vec3 pos = VEC_ZERO,
                                   Vec3 scale = VEC_ONE, Quat rot = QUAT_IDENTITY);

    // A clone without a T stays in the scene.
    template <class T>
    static T* Instantiate(const GameObject* prefab, Transform* parent, Vec3 pos = VEC_ZERO, Vec3 scale = VEC_ONE,
                          Quat rot = QUAT_IDENTITY) {
        GameObject* clone = Instantiate(prefab, parent, pos, scale, rot);
        T* part = clone ? PartOf<T>(*clone) : nullptr;
        if (!part)
            ReportMissing(typeid(T), clone);
        return part;
    }

    template <class T>
    static T* Instantiate(const Component* prefab, Transform* parent, Vec3 pos = VEC_ZERO, Vec3 scale = VEC_ONE,
                          Quat rot = QUAT_IDENTITY) {
        return Instantiate<T>(prefab ? &prefab->GetGameObject() : nullptr, parent, pos, scale, rot);
    }

    template <class T>
    static T* LoadAndInstantiate(std::string_view path, Transform* parent, Vec3 pos = VEC_ZERO, Vec3 scale = VEC_ONE,
                                 Quat rot = QUAT_IDENTITY) {
        const GameObject* prefab = Templates::TryLoad(path);
        return prefab ? Instantiate<T>(prefab, parent, pos, scale, rot) : nullptr;
    }

    // The key is an id of the PrefabLoader.
    template <class T>
    static T* LoadAndInstantiate(int key, Transform* parent, Vec3 pos = VEC_ZERO, Vec3 scale = VEC_ONE,
                                 Quat rot = QUAT_IDENTITY) {
        const T* prefab = PrefabLoader::Instance().GetPrefab<T>(key);
        return prefab ? Instantiate<T>(prefab, parent, pos, scale, rot) : nullptr;
    }

    static void ChangeLayerWithAllChilds(GameObject* go, int layer);
    // Destroys the component's whole object.
    static void SafeDestroy(const Component* t);

private:
    static void ReportMissing(const std::type_info& type, const GameObject* clone);
};

} // namespace Halvora::Util
