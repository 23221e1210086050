#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

// Anything that a canvas draws. Its mesh is built when it is about to be drawn and something has changed, so a run
// without a window builds none. An object has at most one graphic; without a rectangle it fills its parent's.
class Graphic : public Component {
    DECLARE_COMPONENT(Graphic, Component)

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    // Whether it stops the pointer from reaching what lies behind. Buttons and other handlers always do.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }
    RectTransform& GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

    void SetVerticesDirty() { _isDirty = true; }
    // `pixelsPerUnit` is how large it appears on the screen.
    const UiMesh& Mesh(float pixelsPerUnit = 1);

    void OnEnable() override { GetRectTransform(); }
    void OnFieldsChanged() override { SetVerticesDirty(); }

protected:
    // Fills an empty mesh, in the object's own space.
    virtual void PopulateMesh(UiMesh& mesh, const Rect& rect) = 0;
    // Before each draw, for a graphic whose mesh depends on its size on the screen.
    virtual void PrepareMesh(float /*pixelsPerUnit*/) {}

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        SetVerticesDirty();
    }

private:
    Color _color = COLOR_WHITE;
    bool _raycastTarget = false;

    UiMesh _mesh;
    Rect _builtFor;
    bool _isDirty = true;
};

// Changes the mesh of the graphic on its object each time that it is built, in the order of the components.
class MeshModifier : public Component {
    DECLARE_COMPONENT(MeshModifier, Component)

public:
    virtual void ModifyMesh(UiMesh& mesh, const Graphic& graphic) = 0;

    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
    void OnFieldsChanged() override { SetVerticesDirty(); }

protected:
    // Nothing without a graphic.
    void SetVerticesDirty();
};

} // namespace Engine
