#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

// The radial mask: land inside a DrainedZone is drawn grey and dark, except where the circle of a RadialMask gives it
// its colour back. Circles lie flat round their objects and their radii are in world units. Of each kind, the four
// nearest to the middle of the screen are drawn.
namespace Engine {

// A patch of land that has lost its colour. The loss fades in over `edge` from the rim.
class DrainedZone : public Component {
    DECLARE_COMPONENT(DrainedZone, Component)

public:
    float radius = 8.0f;
    float edge = 2.0f;

    static ActiveList<DrainedZone>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    ListSlot _slot;
};

// A circle of light with a glowing rim as wide as `edge`. It shows once the controller has been told of it.
class RadialMask : public Component {
    DECLARE_COMPONENT(RadialMask, Component)

public:
    float radius = 0.0f;
    float edge = 0.35f;
};

// How drained land looks.
struct DrainedLook {
    Color drainedTint{0.64f, 0.59f, 0.8f, 0.2f}; // alpha is how much of its own colour the land keeps
    Color edgeColor{0.3f, 0.22f, 0.28f};
};

// Tells the renderer which masks to follow. Their places and radii are read afresh for every frame.
class RadialMaskController : public Component, public DrainedLook {
    DECLARE_COMPONENT(RadialMaskController, Component)

public:
    // Null when the scene has none.
    static const RadialMaskController* Current();

    // The list may have empty entries. It takes effect with the next refresh.
    void SetMaskObjects(const std::vector<Ref<RadialMask>>& masks) { _handedMasks = masks; }
    void RefreshShaderData() { _shownMasks = _handedMasks; }
    const std::vector<Ref<RadialMask>>& ShownMasks() const { return _shownMasks; }

    void OnEnable() override;

private:
    std::vector<Ref<RadialMask>> _handedMasks;
    std::vector<Ref<RadialMask>> _shownMasks;
};

// The scene's list of masks. Without a controller of its own it serves the current one.
class RadialMaskPool : public Component {
    DECLARE_COMPONENT(RadialMaskPool, Component)

public:
    Ref<RadialMaskController> controller;
    std::vector<Ref<RadialMask>> maskObjects;

    void HandToController();
};

} // namespace Engine
