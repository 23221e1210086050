/*
 * Passes the player's and the home's transforms to the home pointer, starts the cargo display and
 * switches its visibility; either part may be missing, in which case its calls are skipped without
 * a message.
 */
#include "progression/hud/player_hud.h"

#include "battle/cargo/cargo_ui_main.h"
#include "battle/hud/home_pointer_ui.h"
#include "engine/scene/define_component.h"

namespace Tavrel {

DEFINE_COMPONENT(PlayerHUD, _homePointerUI, _cargoUIMain)

void PlayerHUD::Init(Transform* tf_player, Transform* tf_Home) {
    if (_homePointerUI)
        _homePointerUI->Init(tf_player, tf_Home);
    if (_cargoUIMain)
        _cargoUIMain->Init();
}

void PlayerHUD::SetVisibleCargo(bool visible) {
    if (_cargoUIMain)
        _cargoUIMain->SetObjectActive(visible);
}

void PlayerHUD::Validate() const {
    ReportMissingParts({"_homePointerUI", "_cargoUIMain"});
}

} // namespace Tavrel
