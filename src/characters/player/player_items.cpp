/*
 * Handles the items that the hero takes up. EatItem sorts each by type: a weapon is acquired and
 * equipped at once, while a chest goes into his hands and stays there until he drops it or hands
 * it over at home. The chest in hand is an id and a pointer, recorded by PickUpChest and cleared
 * together by LetGoOfChest. The Carry state runs alongside them, and since a change of state drops
 * the chest, the order of these steps matters in both directions.
 */
#include "characters/player/player.h"

#include "characters/character_skin.h"
#include "common/extensions/transforms.h"
#include "engine/core/log.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/chests/chest_manager.h"
#include "progression/chests/field_chest.h"
#include "progression/weapons/field_weapon.h"
#include "progression/weapons/weapon_manager.h"
#include "world/items/edible_item_base.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

void Player::EatItem(E_EdibleItemType itemType, const EdibleItemParam* param) {
    if (!IsAlive())
        return;
    if (itemType == E_EdibleItemType::FieldChest)
        EatChest(param);
    else if (itemType == E_EdibleItemType::FieldWeapon)
        EatWeapon(param);
}

void Player::EatChest(const EdibleItemParam* param) {
    if (ChestManager::IsFullSlot())
        return;
    // The cast gives null for a missing param as well as for one of another type, so both end in
    // the error.
    if (const auto* chest = dynamic_cast<const FieldChestParam*>(param))
        PickUpChest(chest->ChestID, chest->EdibleItemMono);
    else
        Log::Error("[Player] 상자 획득 에러! 상자에서 넘어온 Param이 FieldChestParam 가 아닙니다.");
}

void Player::EatWeapon(const EdibleItemParam* param) {
    constexpr int FALLBACK_WEAPON = 1001;
    const auto* weapon = dynamic_cast<const FieldWeaponParam*>(param);
    // Here a param that is missing or of another type is no error: the fallback weapon is given
    // instead.
    WeaponManager::EquipMainWeapon(WeaponManager::AcquireWeapon(weapon ? weapon->WeaponID : FALLBACK_WEAPON));
    OnBoardingManager::SetIsDaggerEat(true);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Guide_AcquireTutoDagger, 1, 0);
}

Vec3 Player::GetWorldPos_ForHUDShow() const {
    constexpr float CARRIED_HEIGHT = 0.9F;
    return CharacterBase::GetWorldPos_ForHUDShow() + Vec3(0, IsCarryingChest() ? CARRIED_HEIGHT : 0, 0);
}

void Player::PickUpChest(int chestID, EdibleItemBase* chest_EdibleItem) {
    constexpr float CARRIED_SCALE = 0.8F;
    // A second chest is refused, since recording it would lose hold of the first, which would stay
    // fixed to his hands.
    if (IsCarryingChest() || !chest_EdibleItem)
        return;

    // Every change of state drops the chest, so this one has to come before the chest is recorded.
    SetLookingTargetTF(nullptr);
    ChangeState(E_UnitState::Carry);
    _carryingChestID = chestID;
    _carryingChest_EdibleItem = chest_EdibleItem;
    chest_EdibleItem->SetInteractable(false);

    Transform& chest = chest_EdibleItem->GetTransform();
    // Without a skin the chest hangs on the hero's own transform. The scale is set last because
    // the reset before it would undo it.
    chest.SetParent(_skin ? _skin->TF_Carry() : &GetTransform());
    Common::Exrensions::ResetTRS(chest).SetLocalScale(Vec3(CARRIED_SCALE));
    OnBoardingManager::ChangeStepIf(E_TutoProgress::PickUpEgg, E_TutoProgress::EggPickedUp);
}

void Player::DropChest() {
    // An item lands at the height that it was thrown from, so from the hands it would hang in the air, out of reach.
    if (EdibleItemBase* chest = LetGoOfChest())
        chest->SpitOut(GetTransform().Position(), 1);
}

void Player::AcquireChest_HomePlace(Vec3 homeChestPos) {
    constexpr float FLIGHT_SECONDS = 0.5F;
    // The id is offered only while he carries something. If the manager refuses it, nothing has
    // changed yet and he goes on carrying.
    if (!IsCarryingChest() || !ChestManager::AcquireChest(_carryingChestID))
        return;

    if (EdibleItemBase* chest = LetGoOfChest()) {
        // The callback keeps a Ref and not a bare pointer, as it outlives this call and the chest
        // may be gone by then.
        const auto vanish = [object = Ref(&chest->GetGameObject())] { Destroy(object.Get()); };
        chest->StartArcTween(nullptr, chest->GetTransform().Position(), nullptr, homeChestPos, vanish, FLIGHT_SECONDS);
    }
    // Comes after LetGoOfChest: with his hands already empty, the drop that goes with leaving the
    // state finds no chest to spit out.
    TerminateState();
}

// Returns null when his hands are empty, which callers must check.
EdibleItemBase* Player::LetGoOfChest() {
    _carryingChestID = NO_CHEST;
    EdibleItemBase* chest = std::exchange(_carryingChest_EdibleItem, nullptr);
    // Moved to the effect layer so that the chest no longer follows the hero.
    if (chest)
        chest->GetTransform().SetParent(WorldManager::TF_Layer_Effect());
    return chest;
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
