/*
 * Builds a graphic's mesh on demand and keeps it until something marks it dirty; enabled modifiers
 * then rework the fresh mesh in turn.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(Graphic, _color, _raycastTarget)

const UiMesh& Graphic::Mesh(float pixelsPerUnit) {
    // Both calls must precede the dirty test: a new rectangle sets the flag, and PrepareMesh lets
    // a subclass do so.
    Change(_builtFor, GetRectTransform().LocalRect());
    PrepareMesh(pixelsPerUnit);
    if (!_isDirty)
        return _mesh;

    _mesh.Clear();
    PopulateMesh(_mesh, _builtFor);
    for (const auto& component : GetGameObject().Components())
        if (auto* modifier = dynamic_cast<MeshModifier*>(component.get()); modifier && modifier->IsEnabled())
            modifier->ModifyMesh(_mesh, *this);
    _isDirty = false;
    return _mesh;
}

DEFINE_COMPONENT(MeshModifier)

void MeshModifier::SetVerticesDirty() {
    if (auto* graphic = GetComponent<Graphic>())
        graphic->SetVerticesDirty();
}

} // namespace Engine
