#pragma once

#include "foundation/behaviour_base.h"

#include <optional>

namespace Tavrel::OnBoarding {

// The picture of a finger dragging the joypad. It goes once the hero has walked a few steps, rather than staying until
// the guide is met.
class WalkHint final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(WalkHint, Halvora::Util::BehaviourBase)

public:
    void Update() override;
    void OnDisable() override { _lastPosition.reset(); }

private:
    float _learnedDistance = 3;
    float _walked = 0;
    std::optional<Vec3> _lastPosition;
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::WalkHint;
} // namespace Tavrel
