#pragma once

#include "foundation/behaviour_base.h"

#include <optional>

namespace Tavrel::OnBoarding {

// The picture of a finger dragging the joypad. It shows only while a drag would move the hero, so not while he gets to
// his feet at the start, and goes once he has walked a few steps, rather than staying until the guide is met.
class WalkHint final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(WalkHint, Halvora::Util::BehaviourBase)

public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _lastPosition.reset(); }

private:
    void ShowParts(bool shown);

    float _learnedDistance = 3;
    float _walked = 0;
    std::optional<Vec3> _lastPosition;
    std::optional<bool> _partsShown;
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::WalkHint;
} // namespace Tavrel
