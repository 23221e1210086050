#pragma once

#include "foundation/behaviour_base.h"
#include "save_data/status/tuto_progress.h"

namespace Engine {
class Animator;
}

namespace Tavrel::OnBoarding {

// Closes off a part of the world until its tutorial step. At launch any later step counts too, but during play it opens
// only at exactly that one.
class OnBoardingLockArea final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(OnBoardingLockArea, Halvora::Util::BehaviourBase)

public:
    void Start() override { StartRoutine(Co_Start()); }
    void Validate() const override;

    bool IsOpened() const { return _isOpened; }
    void UpdateTutoProgress(E_TutoProgress progress);
    void CheckAndSetOpenned_Immediately(E_TutoProgress tutoProgress);
    Routine WaitAndDestroy();

private:
    Routine Co_Start();
    void PlayState(std::string_view state);

    E_TutoProgress _targetProgress = E_TutoProgress::None;
    bool _focusWhenTargeted = false;
    bool _destroyAfterOpen = false;
    Ref<Animator> _animator;

    bool _isOpened = false;
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::OnBoardingLockArea;
} // namespace Tavrel
