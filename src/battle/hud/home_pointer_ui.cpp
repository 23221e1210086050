/*
 * Stores the two transforms given to the home pointer; a later Init replaces both.
 */
#include "battle/hud/home_pointer_ui.h"

#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::Battle::UI {

DEFINE_COMPONENT(HomePointerUI_Base)
DEFINE_COMPONENT(HomePointerUI)

void HomePointerUI::Init(Transform* tf_player, Transform* tf_Home) {
    TF_Player = tf_player;
    TF_Home = tf_Home;
}

} // namespace Tavrel::ArcadeWorld::Battle::UI
