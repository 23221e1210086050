/*
 * Declares a HUD component that compares each announced step with its own target and switches its
 * object accordingly.
 */
#pragma once

#include "foundation/behaviour_base.h"
#include "foundation/log_class_printer.h"
#include "save_data/status/tuto_progress.h"

namespace Tavrel::OnBoarding {

// A pointer on the HUD, active for exactly one tutorial step.
class OnBoardingUIArrow final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(OnBoardingUIArrow, Halvora::Util::BehaviourBase)

public:
    void Start() override { StartRoutine(Co_Start()); }
    E_TutoProgress TargetProgress() const { return _targetProgress; }
    // Driven by the event rather than by a frame update, so it can also switch the object back on
    // after having turned it off.
    void UpdateTutoProgress(E_TutoProgress progress) { SetObjectActive(progress == _targetProgress); }

private:
    Routine Co_Start();

    [[clang::no_destroy]] static inline const Halvora::Util::LogClassPrinter _logPrinter{"OnBoardingUIArrow",
                                                                                         "#ff1970"};

    // Matched for equality, so with None the pointer is active only while the step is None.
    E_TutoProgress _targetProgress = E_TutoProgress::None;
    Ref<GameObject> _touchBlocker;
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::OnBoardingUIArrow;
} // namespace Tavrel
