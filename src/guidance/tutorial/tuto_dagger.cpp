/*
 * Sets the object's visibility once from the saved IsDaggerEat flag, waiting for the load before
 * it reads it.
 */
#include "guidance/tutorial/tuto_dagger.h"

#include "engine/scene/define_component.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/game_starter.h"

namespace Tavrel::OnBoarding {

DEFINE_COMPONENT(TutoDagger)

Routine TutoDagger::Co_Start() {
    co_await GameStarter::Co_WaitUntilLoaded();
    SetObjectActive(!OnBoardingManager::IsDaggerEat());
}

} // namespace Tavrel::OnBoarding
