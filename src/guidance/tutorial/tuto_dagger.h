#pragma once

#include "foundation/behaviour_base.h"

namespace Tavrel::OnBoarding {

// The first weapon, lying in the world. Once it has been picked up, it is hidden at every launch.
class TutoDagger final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(TutoDagger, Halvora::Util::BehaviourBase)

public:
    void Start() override { StartRoutine(Co_Start()); }

private:
    Routine Co_Start();
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::TutoDagger;
} // namespace Tavrel
