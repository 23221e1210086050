#pragma once

#include "engine/scene/component.h"

namespace Engine {

// The ears. Placed sounds are heard from the listener enabled last, or from the origin when there is none.
class AudioListener : public Component {
    DECLARE_COMPONENT(AudioListener, Component)

public:
    // A world position as the listener has it: +X to its right, +Z ahead.
    static Vec3 ToListenerSpace(Vec3 position);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
