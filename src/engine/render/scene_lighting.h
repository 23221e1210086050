#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {

// Sunny daylight: a warm key, a cool fill from the other side, light from the sky and the ground, and a soft rim.
// Together they light a surface that faces up to just over its own colour. Directions point toward the light.
struct Lighting {
    Vec3 keyDirection{-0.45f, 0.8f, -0.4f};
    Color keyColor{0.87f, 0.82f, 0.71f};
    Vec3 fillDirection{0.85f, 0.1f, -0.3f};
    Color fillColor{0.2f, 0.26f, 0.38f};
    Color skyColor{0.69f, 0.73f, 0.8f};
    Color groundColor{0.56f, 0.54f, 0.62f};
    Color rimColor{0.75f, 0.75f, 0.78f};
    Color shadowColor{0.05f, 0.1f, 0.22f, 0.36f}; // of the blobs under props
};

// Lights the scene that it is in. A scene without one has the default Lighting.
class SceneLighting : public Component, public Lighting {
    DECLARE_COMPONENT(SceneLighting, Component)

public:
    static const Lighting& Current();

    void OnEnable() override;
};

} // namespace Engine
