/*
 * Relays the hero's coming and going from the linked interaction place to this object's own
 * listeners. On arrival the hero first gets EnterHome with the chest, and then the event goes out.
 * Init must run before anything is relayed.
 */
#include "world/places/home_place.h"

#include "battle/battle_manager.h"
#include "characters/player/player.h"
#include "engine/scene/define_component.h"
#include "world/places/interaction_place.h"

namespace Tavrel::ArcadeWorld::Interaction {

DEFINE_COMPONENT(HomePlace, _tf_HomeChest, _interactionPlace)

void HomePlace::Init() {
    if (auto* place = Linked(_interactionPlace, "_interactionPlace")) {
        place->OnPlayerEnter.Add(this, &HomePlace::PlayerEnterTask);
        place->OnPlayerExit.Add(this, &HomePlace::PlayerExitTask);
    }
}

void HomePlace::PlayerEnterTask(Transform* playerPos) {
    // With no hero in the battle registry the event below still goes out.
    if (Player* player = BattleManager::Player())
        player->EnterHome(_tf_HomeChest);
    OnPlayerEnter.Raise(playerPos);
}

void HomePlace::Validate() const {
    if (!_tf_HomeChest || !_interactionPlace)
        ReportProblem("needs a chest and an interaction place");
}

} // namespace Tavrel::ArcadeWorld::Interaction
