/*
 * Clones a template, attaches it to an optional parent and then applies the pose; the typed
 * overloads build on this and call ReportMissing when they end up without a component.
 */
#include "foundation/objects/object_util.h"

#include "engine/core/log.h"
#include "foundation/type_name.h"

namespace Halvora::Util {

GameObject* ObjectUtil::Instantiate(const GameObject* prefab, Transform* parent, Vec3 pos, Vec3 scale, Quat rot) {
    if (!prefab) {
        Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    GameObject& clone = Engine::Instantiate(*prefab);
    Transform& transform = clone.GetTransform();
    // Parenting comes first, so that the pose set below is the final one relative to the parent.
    if (parent)
        transform.SetParent(parent);
    transform.SetLocalPosition(pos);
    transform.SetLocalScale(scale);
    transform.SetLocalRotation(rot);
    return &clone;
}

void ObjectUtil::ChangeLayerWithAllChilds(GameObject* go, int layer) {
    if (!go)
        return;
    go->SetLayer(layer);
    for (GameObject* child : go->Children())
        ChangeLayerWithAllChilds(child, layer);
}

void ObjectUtil::SafeDestroy(const Component* t) {
    // The object is reached through the component, so null has to be ruled out first.
    if (t)
        Destroy(&t->GetGameObject());
}

void ObjectUtil::ReportMissing(const std::type_info& type, const GameObject* clone) {
    // A clone means only the component is missing; null means cloning itself failed.
    if (clone)
        Log::Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: {}", FullTypeName(type));
    else
        Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: {}", FullTypeName(type));
}

} // namespace Halvora::Util
