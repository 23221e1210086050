/*
 * Shows the one model whose place in the list matches the equipped weapon's id and hides the
 * others.
 */
#include "characters/player/player_weapon_tech_manager.h"

#include "engine/scene/define_component.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/weapon_data.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(PlayerWeaponTechManager, GO_WeaponModels)

void PlayerWeaponTechManager::UpdateWeaponModelAboutCurEquippingWeapon() {
    constexpr int BARE_HAND_ID = 101;
    constexpr int LAST_TECHNIQUE_ID = 106;
    const auto* weapon = WeaponManager::GetEquipingMainWeaponData();
    // Ids 102 to 106 pass; with 101 or no weapon, -1 matches no model.
    const int shownId = weapon && weapon->id > BARE_HAND_ID && weapon->id <= LAST_TECHNIQUE_ID ? weapon->id : -1;

    int id = BARE_HAND_ID;
    for (GameObject* model : GO_WeaponModels) {
        if (model)
            model->SetActive(id == shownId);
        // Empty places count too: the fourth entry is always 104.
        ++id;
    }
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
