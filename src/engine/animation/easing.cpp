/*
 * Turns linear progress into eased progress, with GLM working out the curved kinds.
 */
#include "engine/animation/easing.h"

#include <glm/glm.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

float Ease(Easing easing, float t) {
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::Step:
        // Jumps only on arrival: 0.99 still gives 0, and 1 gives 1.
        return t < 1 ? 0.0f : 1.0f;
    case Easing::In:
        return glm::quadraticEaseIn(t);
    case Easing::Out:
        return glm::quadraticEaseOut(t);
    case Easing::InOut:
        return glm::sineEaseInOut(t);
    case Easing::InBack:
        return glm::backEaseIn(t);
    case Easing::OutBack:
        return glm::backEaseOut(t);
    case Easing::OutBounce:
        return glm::bounceEaseOut(t);
    case Easing::OutElastic:
        return glm::elasticEaseOut(t);
    }
    // Reached only by a value outside the enum, which then counts as linear.
    return t;
}

} // namespace Engine
