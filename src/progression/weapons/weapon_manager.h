#pragma once

#include "engine/animation/animator.h"
#include "progression/cards/collection_manager.h"
#include "progression/cards/slot_shop.h"
#include "save_data/records/save_data_weapon.h"
#include "statics/enums/global_event_type.h"
#include "statics/records/weapon_data.h"

namespace Tavrel::ForWeapon {

using Halvora::Statics::WeaponData;

class WeaponManager;

// How the shared collection and its screens reach weapons.
struct WeaponKind {
    using Manager = WeaponManager;
    using Record = SaveData_Weapon;
    using Status = WeaponStatus;
    using Row = WeaponData;

    static constexpr std::string_view NAME = "Weapon";
    static constexpr auto ID = &WeaponStatus::ID_Weapon;
    static constexpr auto SLOTS = &SaveData_Weapon::Equip_SubList;
    static constexpr auto EQUIP_EVENT = E_GlobalEventType::Weapon_Equip;

    // Null, with an error line, when there is no such row.
    static const Row* LookUp(int id);
    static std::shared_ptr<Status> Owned(int id);
    static Cards::Card Describe(const Row& row, const Status* status);
    static ItemFormFillInfo Draw(E_Rarity minRarity, E_Rarity maxRarity);
};

// The player's weapons: the one in the hero's hand, those in the sub slots that fly beside the hero, and the animations
// that go with the one in the hand. An id that is not owned or has no row is refused, with an error line.
class WeaponManager final : public Cards::CollectionManager<WeaponKind> {
public:
    static constexpr int WEAPON_MAX_LEVEL = MAX_LEVEL;
    static constexpr int SUBWEAPON_SLOT_COUNT_LIMIT = SLOT_COUNT_LIMIT;

    static constexpr int ANIM_HASH_IDLE_HANDBATTLE = Animator::Hash("Idle_HandBattle");
    static constexpr int ANIM_HASH_IDLE_DAGGER = Animator::Hash("Idle_Dagger");
    static constexpr int ANIM_HASH_IDLE_SWORD = Animator::Hash("Idle_Sword");
    static constexpr int ANIM_HASH_IDLE_CROSSBOW = Animator::Hash("Idle_CrossBow");
    static constexpr int ANIM_HASH_IDLE_GUN = Animator::Hash("Idle_Gun");
    static constexpr int ANIM_HASH_IDLE_BLUNT = Animator::Hash("Idle_Blunt");
    static constexpr int ANIM_HASH_IDLE_BOW = Animator::Hash("Idle_Bow");
    static constexpr int ANIM_HASH_IDLE_ASSULTRIFLE = Animator::Hash("Idle_AssultRifle");
    static constexpr int ANIM_MOVE_OVERRIDE = Animator::Hash("Move");
    static constexpr int ANIM_MOVE_OVERRIDE_GUN = Animator::Hash("Move_Gun");
    static constexpr int ANIM_HASH_ATTACK_PUNCH = Animator::Hash("Attack_Punch");

    static inline Event<const StatusPtr&>& OnAcquireWeapon = _onAcquire;
    static inline Event<const StatusPtr&> OnEquipMainWeapon;
    static inline Event<const StatusPtr&> OnUnequipMainWeapon;
    static inline Event<int, const StatusPtr&>& OnEquipSubWeapon = _onEquip;
    static inline Event<int, const StatusPtr&>& OnUnequipSubWeapon = _onUnequip;
    static inline Event<const StatusPtr&>& OnUpgradeWeapon = _onUpgrade;

    static const SlotShop SLOT_SHOP;

    static void RemoveChangeListeners(const auto* owner) {
        CollectionManager::RemoveChangeListeners(owner);
        OnEquipMainWeapon.RemoveAll(owner);
        OnUnequipMainWeapon.RemoveAll(owner);
    }

    static StatusPtr GetWeaponStatus_ByWeaponId(int weaponID) { return Find(weaponID); }
    // Gives the id, or -1 when it is refused.
    static int AcquireWeapon(int weaponID);
    static bool TryUpgradeWeapon(const StatusPtr& status) { return TryUpgrade(status); }
    static bool CheckWeaponEquipped(int weaponID, bool& isMain, int& slotIndex);

    static int EquipingWeaponId_Main();
    static bool IsEquippingMainWeapon() { return EquipingWeaponId_Main() != Cards::NO_CARD; }
    static StatusPtr GetEquipingMainWeaponStatus() { return Find(EquipingWeaponId_Main()); }
    static const WeaponData* GetEquipingMainWeaponData();
    static bool EquipMainWeapon(int weaponID);
    static void UnEquipMainWeapon();
    // Does nothing while the weapon technique is at its first level.
    static void EquipMainWeapon_CurWeaponTech();
    // Frees the hero's hands for a while: the slot is emptied, but a save made meanwhile still holds the weapon.
    static void PutAwayMainWeapon();
    // Equips the technique's weapon or, without one, the weapon that was put away.
    static void TakeBackMainWeapon();

    // Weapon ids by sub slot.
    static const SlotList& EquipingWeaponId_SubList() { return Slots(); }
    static StatusPtr GetWeaponStatus_AtEquipSlot(int slotIndex) { return FindAtSlot(slotIndex); }
    static bool EquipSubWeapon(int weaponID, int slotIndex) { return Equip(weaponID, slotIndex); }
    // Takes the last slot when none is empty.
    static bool EquipSubWeapon_AtEmptySlot(int weaponID, int& equippedSlotIndex) {
        return EquipAtEmptySlot(weaponID, equippedSlotIndex);
    }
    static void UnequipSubWeaponAtSlot(int slotIndex) { UnequipAtSlot(slotIndex); }
    static void UnequipSubWeaponByWeaponId(int weaponID) { UnequipAtSlot(SlotOf(weaponID)); }
    static bool TryPurchaseSubWeaponSlot() { return SLOT_SHOP.TryPurchaseNext(); }

    static ItemFormFillInfo GetRandomWeapon_NoSave(E_Rarity minRarity, E_Rarity maxRarity);
    static ItemFormFillInfo GetRandomWeapon(E_Rarity minRarity, E_Rarity maxRarity) {
        return DrawAndSave(minRarity, maxRarity);
    }
    static std::vector<ItemFormFillInfo> GetRandomWeapon_Many(int times, E_Rarity minRarity, E_Rarity maxRarity) {
        return DrawMany(times, minRarity, maxRarity);
    }

    // These give -1, with an error line, for an undefined category.
    static int GetIdleAnimHash_ByWeaponCategory(E_WeaponCategory category);
    static int GetMoveOverrideAnimHash_ByWeaponCategory(E_WeaponCategory category);
    // Every call moves on to the main weapon's next variant of the attack.
    static int GetAttackAnimHash_ByWeaponCategory(E_WeaponCategory category, bool isCrit);
    // Without a main weapon these two give the bare-handed states.
    static int GetIdleAnimHash_ByEquipingWeapon();
    static int GetAttackAnimHash_ByEquipingWeapon(bool isCrit);

private:
    bool OnInit() override;

    static inline int _ba_Anim_Index = 0;
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::WeaponManager;
} // namespace Tavrel
