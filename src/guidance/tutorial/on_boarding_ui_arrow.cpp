/*
 * Subscribes a HUD pointer to step changes before waiting for the load, then applies the current
 * step, so that an announcement made during the wait is handled too.
 */
#include "guidance/tutorial/on_boarding_ui_arrow.h"

#include "engine/scene/define_component.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/game_starter.h"

namespace Tavrel::OnBoarding {

DEFINE_COMPONENT(OnBoardingUIArrow, _targetProgress, _touchBlocker)

Routine OnBoardingUIArrow::Co_Start() {
    OnBoardingManager::OnChangeTutoProgress.Add(this, &Self::UpdateTutoProgress);
    co_await GameStarter::Co_WaitUntilLoaded();
    UpdateTutoProgress(OnBoardingManager::CurrentStep());
}

} // namespace Tavrel::OnBoarding
