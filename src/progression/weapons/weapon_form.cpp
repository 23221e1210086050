/*
 * Registers the weapon card components and turns a touch on an owned cell or a slot tile into the
 * detail popup of its weapon. Both touches share one helper.
 */
#include "progression/weapons/weapon_form.h"

#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "progression/hud/main_ui.h"
#include "world/world_manager.h"

namespace Tavrel::ForWeapon {
namespace {

// A missing HUD or an empty tile makes the touch do nothing.
void OpenDetails(const std::shared_ptr<WeaponStatus>& status) {
    if (auto* hud = WorldManager::MainUI(); hud && status)
        hud->OpenPopup_WeaponDetailView(status);
}

} // namespace

DEFINE_COMPONENT(WeaponForm)
DEFINE_COMPONENT(WeaponOwnForm, _form, OnTouch)
DEFINE_COMPONENT(WeaponEquipForm, _isMain, OnTouch)
DEFINE_COMPONENT(WeaponEquipSlotForm, IMG_Arrow, RTF_Upgradable)

void WeaponOwnForm::OnTouch() {
    OpenDetails(Status());
}

void WeaponEquipForm::OnTouch() {
    OpenDetails(Status());
}

} // namespace Tavrel::ForWeapon
