#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/playhead.h"

namespace Engine {

struct ModelClip;

// A state of a controller, tied to one animator's model and objects.
struct BoundState {
    const AnimatorState* state = nullptr;
    float length = 0;
    const ModelClip* clip = nullptr;
    // By joint; empty for all of them.
    std::vector<bool> mask;
    std::vector<AnimatedProperty> properties;
};

// What one layer of one animator is playing, and what it is fading from.
struct LayerPlayback {
    const AnimatorLayer* layer = nullptr;
    std::vector<BoundState> states;

    const BoundState* current = nullptr;
    Playhead playhead;
    const BoundState* previous = nullptr;
    Playhead previousPlayhead;
    float fadeSeconds = 0;
    // Of the current state against the previous one.
    float weight = 1;
    bool isShown = true;
    // The state whose keyframes the objects show at present.
    const BoundState* keyframed = nullptr;
};

} // namespace Engine
