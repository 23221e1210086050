#pragma once

#include "engine/scene/component.h"

#include <span>

namespace Engine {

class RectTransform;

// The root of a tree of widgets, which are drawn parents first and earlier siblings first.
//
// A screen canvas covers the screen and is scaled so that at least its reference size fits: a taller screen adds
// height, a wider one width. It stands at the screen's centre, so world units on it are screen pixels. A world canvas
// keeps the pose and size that it is given and takes no pointer input. A canvas within another only changes the sorting
// order of its branch, and escapes the masks and groups above it.
class Canvas final : public Component {
    DECLARE_COMPONENT(Canvas, Component)

public:
    // The enabled canvases, back to front. Among equal orders, the one enabled last is in front.
    static std::span<Canvas* const> Sorted();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool IsWorldSpace() const { return Root()._worldSpace; }
    bool DepthTest() const { return Root()._depthTest; }
    // Screen pixels to a unit of a screen canvas.
    float ScaleFactor() const { return Root().GetTransform().LocalScale().x; }
    RectTransform& GetRectTransform() const;

    // Follows the screen or the camera, and places the widgets that have joined or moved within the tree.
    void Refresh();

    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Root() const;
    void FitScreen();
    void FaceCamera();

    int _sortingOrder = 0;
    Vec2 _referenceSize{540, 960};
    bool _worldSpace = false;
    // These two are for a world canvas. Without the depth test it shows through the scene.
    bool _faceCamera = true;
    bool _depthTest = false;
};

} // namespace Engine
