/*
 * Clicks through the preview's weapons and compares the equipped weapon and the icon after each
 * click.
 */
#include "battle/sub_weapons/ui_weapon_slot_preview.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "progression/weapons/weapon_manager.h"
#include "support/booted_game.h"

namespace Tavrel {
namespace {

using WeaponSlotPreview = Testing::BootedGame;

TEST_F(WeaponSlotPreview, CyclesThroughSixWeaponsAndAnEmptySlot) {
    auto& preview = Instantiate(*Templates::Load<UI_WeaponSlotPreview>("ArcadeWorld/Weapon/UI_WeaponSlotPreview"));
    engine.RunFrames(3);
    // Zero stands for the empty slot, which has no status and no sprite. The eighth click shows
    // that the cycle starts over after it.
    for (const int expected : {1001, 2001, 3001, 4001, 5001, 6001, 0, 1001}) {
        preview.GetGameObject().GetComponent<Button>()->RaiseClick();
        const auto equipped = WeaponManager::GetWeaponStatus_AtEquipSlot(0);
        EXPECT_EQ(equipped ? equipped->ID_Weapon : 0, expected);
        EXPECT_EQ(preview.Icon->GetSprite() != nullptr, expected != 0);
    }
}

} // namespace
} // namespace Tavrel
