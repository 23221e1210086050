#pragma once

#include "foundation/behaviour_base.h"
#include "save_data/status/tuto_progress.h"

namespace Tavrel::OnBoarding {

class OnboardingArrow;

enum class E_ArrowTrackingType { Fixed = 0, FollowPlayer = 1 };
BOOST_DESCRIBE_ENUM(E_ArrowTrackingType, Fixed, FollowPlayer)

// Stands at the place that one tutorial step sends the hero to, and points it out for exactly that step.
class OnBoardingFieldArrow final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(OnBoardingFieldArrow, Halvora::Util::BehaviourBase)

public:
    void Start() override { StartRoutine(Co_Start()); }
    void Validate() const override;

    E_TutoProgress TargetProgress() const { return _targetProgress; }
    void UpdateTutoProgress(E_TutoProgress progress);
    void ShowArrow();
    void HideArrow() { SetObjectActive(false); }

private:
    Routine Co_Start();
    void LeadHero();

    E_TutoProgress _targetProgress = E_TutoProgress::None;
    Ref<GameObject> _fixedArrow;
    Ref<OnboardingArrow> _trackingArrow;
    E_ArrowTrackingType _arrowTrackingType = E_ArrowTrackingType::Fixed;
    bool _focusCamWhenTargeted = false;
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::OnBoardingFieldArrow;
} // namespace Tavrel
