#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Engine {
class RawImage;
}

namespace Halvora::UI::Util {

// Scrolls the texture of a raw image for ever. The speeds are in textures a second.
class FlowingRawImage final : public Component {
    DECLARE_COMPONENT(FlowingRawImage, Component)

public:
    void Start() override;
    void Update() override;

private:
    Ref<RawImage> _rawImage;
    float _flowingSpeed_X = -0.1F;
    float _flowingSpeed_Y = 0.1F;

    Rect _uvRect;
};

} // namespace Halvora::UI::Util
