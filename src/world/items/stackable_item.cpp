#include "world/items/stackable_item.h"

#include "common/time/time_manager.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::Stackable {

DEFINE_COMPONENT(StackableItem)

void StackableItem::OnInit() {
    _interactTimer.StartTimer(ENABLE_INTERACT_TIME, this, &StackableItem::EnableInteract);
}

void StackableItem::OnGet() {
    SetInteractable(false);
    _interactTimer.ReStartTimer();
}

// A piece that comes straight from the pool must neither expire on the stack nor be eaten from it.
void StackableItem::OnStackPlaceStacked() {
    _lifeTimeTimer.Stop();
    _interactTimer.Stop();
}

void StackableItem::Update() {
    StackableItemBase::Update();
    _interactTimer.ElapsedTime(TimeManager::deltaTime());
}

} // namespace Tavrel::ArcadeWorld::Stackable
