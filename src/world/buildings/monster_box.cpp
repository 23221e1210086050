#include "world/buildings/monster_box.h"

#include "engine/scene/define_component.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"

namespace Tavrel::ArcadeWorld::ForBuilding {

DEFINE_COMPONENT(MonsterBox)

void MonsterBox::_OnUpdateState_Purchased() {
    if (!OnBoardingManager::Visible_UI_WorldMap())
        OnBoardingManager::SetVisible_UI_WorldMap(true);
    OnBoardingManager::ReserveSave();
}

// It has no event type of its own, so a quest asks for it by its id.
void MonsterBox::_OnPurchase() {
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build_BonFire, 1, 0);
}

} // namespace Tavrel::ArcadeWorld::ForBuilding
