/*
 * Keeps the main weapon in the save record, beside the sub slots that the shared card collection
 * manages. Equipping a main weapon checks it first, then empties the hand and the weapon's sub
 * slot, writes the record, raises the event and reserves a save. Putting the weapon away remembers
 * its id until another main weapon is equipped. Animation lookups go from a category through one
 * table to a state hash, and attack lookups share a counter that steps through the variants.
 */
#include "progression/weapons/weapon_manager.h"

#include "common/account/ability_manager.h"
#include "common/saturating.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "guidance/global_event_manager.h"
#include "progression/cards/card.h"
#include "progression/cards/gacha_helper.h"
#include "statics/statics_helper.h"

namespace Tavrel::ForWeapon {

using Halvora::Statics::StaticsHelper;

namespace {

using Cards::NO_CARD;
using Cards::NO_SLOT;

constexpr int FIRST_ARMED_TECH_LEVEL = 2;
constexpr int TECH_WEAPON_ID_BASE = 100;
constexpr int NO_ANIMATION = -1;

struct CategoryAnimations {
    E_WeaponCategory category;
    int idle;
    int move;
    std::string_view attack;
};

using enum E_WeaponCategory;
constexpr int MOVE = WeaponManager::ANIM_MOVE_OVERRIDE;
constexpr int MOVE_GUN = WeaponManager::ANIM_MOVE_OVERRIDE_GUN;
// A category without a row here is reported as undefined and gets no animation. Rows may share
// states: the morning star idles like the sword and the wand like the crossbow.
constexpr CategoryAnimations ANIMATIONS[] = {
    {Dagger, WeaponManager::ANIM_HASH_IDLE_DAGGER, MOVE, "Attack_Dagger"},
    {Sword, WeaponManager::ANIM_HASH_IDLE_SWORD, MOVE, "Attack_Sword"},
    {MorningStar, WeaponManager::ANIM_HASH_IDLE_SWORD, MOVE, "Attack_Morningstar"},
    {CrossBow, WeaponManager::ANIM_HASH_IDLE_CROSSBOW, MOVE, "Attack_CrossBow"},
    {Gun, WeaponManager::ANIM_HASH_IDLE_GUN, MOVE_GUN, "Attack_Gun"},
    {Wand, WeaponManager::ANIM_HASH_IDLE_CROSSBOW, MOVE, "Attack_Wand"},
    {Blunt, WeaponManager::ANIM_HASH_IDLE_BLUNT, MOVE, "Attack_Blunt"},
    {Bow, WeaponManager::ANIM_HASH_IDLE_BOW, MOVE, "Attack_Bow"},
    {AssultRifle, WeaponManager::ANIM_HASH_IDLE_ASSULTRIFLE, MOVE_GUN, "Attack_AssultRifle"},
};

const CategoryAnimations* AnimationsOf(E_WeaponCategory category, std::string_view caller) {
    for (const CategoryAnimations& animations : ANIMATIONS)
        if (animations.category == category)
            return &animations;
    Log::Error("[WeaponInfo.{0}] 정의되지 않은 카테고리 입니다! : {1}", caller, EnumName(category));
    return nullptr;
}

// Level 1 gives no weapon, level 2 gives id 102 and level 3 gives id 103. The addition saturates,
// so a huge level cannot wrap around to another id.
int TechWeaponId() {
    const int level = AbilityManager::GetAbilityLevel(E_AbilityType::WeaponTech);
    return level >= FIRST_ARMED_TECH_LEVEL ? SaturatingAdd(TECH_WEAPON_ID_BASE, level) : NO_CARD;
}

} // namespace

// The shop reaches the slot count, the prices and the save through these functions.
const SlotShop WeaponManager::SLOT_SHOP{
    .limit = SUBWEAPON_SLOT_COUNT_LIMIT,
    .soldOutText = "[WeaponInfo.TryPurchaseSubWeaponSlot] 이미 최대 보조무기슬롯이",
    .lookUpPrice = &StaticsHelper::GetSubWeaponSlot_PurchaseCost,
    .unlockedCount = &UnlockedSlotCount,
    .setUnlockedCount = &SetUnlockedSlotCount,
    .reserveSave = &ReserveSave,
    .onChangeCount = OnChangeMaxSlotCount,
};

const WeaponData* WeaponKind::LookUp(int id) {
    return StaticsHelper::GetWeaponData(id);
}

std::shared_ptr<WeaponStatus> WeaponKind::Owned(int id) {
    return WeaponManager::GetWeaponStatus_ByWeaponId(id);
}

Card WeaponKind::Describe(const WeaponData& row, const WeaponStatus* status) {
    // The check needs somewhere to write its two results, but a card shows just whether the weapon
    // is equipped. Without a status the check is skipped and the card counts as not equipped.
    bool isMain = false;
    int slotIndex = Cards::NO_SLOT;
    return {.rarity = row.Rarity_Enum,
            .name = row.Name,
            .iconPath = "ArcadeWorld/Weapon/Textures/" + row.IconSprite,
            .upgradeGroup = row.UpgradeGroup,
            .damage = row.Damage,
            .damageGrowth = row.Damage_Growth,
            .status = status,
            .isEquipped = status && WeaponManager::CheckWeaponEquipped(row.id, isMain, slotIndex)};
}

ItemFormFillInfo WeaponKind::Draw(E_Rarity minRarity, E_Rarity maxRarity) {
    return WeaponManager::GetRandomWeapon_NoSave(minRarity, maxRarity);
}

int WeaponManager::AcquireWeapon(int weaponID) {
    const StatusPtr status = AddCard(weaponID);
    // A refused id leaves before the event, the count and the save.
    if (!status)
        return NO_CARD;
    Log::Info("무기 획득! : id={0}", weaponID);
    OnAcquireWeapon.Raise(status);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Weapon_Get, 1, 0);
    ReserveSave();
    return weaponID;
}

bool WeaponManager::CheckWeaponEquipped(int weaponID, bool& isMain, int& slotIndex) {
    // The first test keeps NO_CARD from matching an empty main slot. A weapon found in the main
    // slot reports NO_SLOT as its index, so callers must read isMain too.
    isMain = IsEquippingMainWeapon() && EquipingWeaponId_Main() == weaponID;
    slotIndex = isMain ? NO_SLOT : SlotOf(weaponID);
    return isMain || slotIndex != NO_SLOT;
}

int WeaponManager::EquipingWeaponId_Main() {
    const SaveData_Weapon* record = Data();
    // Without a save record the hand counts as empty.
    return record ? record->Equip_Main : NO_CARD;
}

const WeaponData* WeaponManager::GetEquipingMainWeaponData() {
    return IsEquippingMainWeapon() ? StaticsHelper::GetWeaponData(EquipingWeaponId_Main()) : nullptr;
}

bool WeaponManager::EquipMainWeapon(int weaponID) {
    // Equipping the same weapon again changes nothing, raises no event and gives false.
    if (weaponID == EquipingWeaponId_Main())
        return false;
    const StatusPtr status = FindToEquip(weaponID);
    if (!status)
        return false;

    // Everything that can refuse the weapon has run by now, so a refusal leaves the old one in the
    // hand. The old weapon's unequip event comes before the new one's equip event, and leaving the
    // sub slot keeps the weapon from being in two places.
    UnEquipMainWeapon();
    UnequipSubWeaponByWeaponId(weaponID);
    Data()->Equip_Main = weaponID;
    // Forgets the weapon that was put away, so that taking back cannot replace this newer choice.
    Data()->PutAway_Main = NO_CARD;
    OnEquipMainWeapon.Raise(status);
    ReserveSave();
    GlobalEventManager::AddEventCount(E_GlobalEventType::Weapon_Equip, 1, 0);
    return true;
}

void WeaponManager::UnEquipMainWeapon() {
    // Looked up before the slot is cleared, because the event still needs the status of the weapon
    // that leaves.
    const StatusPtr status = GetEquipingMainWeaponStatus();
    if (!status)
        return;
    Data()->Equip_Main = NO_CARD;
    OnUnequipMainWeapon.Raise(status);
    ReserveSave();
}

void WeaponManager::EquipMainWeapon_CurWeaponTech() {
    const int weaponID = TechWeaponId();
    // An owned weapon is not acquired a second time, and a failed acquisition equips nothing.
    if (weaponID != NO_CARD && (Find(weaponID) || AcquireWeapon(weaponID) != NO_CARD))
        EquipMainWeapon(weaponID);
}

void WeaponManager::PutAwayMainWeapon() {
    // With an empty hand the remembered id stays, so putting away twice does not lose the weapon.
    if (!IsEquippingMainWeapon())
        return;
    // Must be copied before unequipping, which resets the main slot to NO_CARD.
    Data()->PutAway_Main = EquipingWeaponId_Main();
    UnEquipMainWeapon();
}

void WeaponManager::TakeBackMainWeapon() {
    // Success here clears the remembered id, so the step below runs only when the technique's
    // weapon was not newly equipped.
    EquipMainWeapon_CurWeaponTech();
    if (const SaveData_Weapon* record = Data(); record && record->PutAway_Main != NO_CARD)
        EquipMainWeapon(record->PutAway_Main);
}

ItemFormFillInfo WeaponManager::GetRandomWeapon_NoSave(E_Rarity minRarity, E_Rarity maxRarity) {
    return TakeDrawn(GachaHelper::GetRandomWeapon(minRarity, maxRarity), &AcquireWeapon);
}

int WeaponManager::GetIdleAnimHash_ByWeaponCategory(E_WeaponCategory category) {
    const CategoryAnimations* animations = AnimationsOf(category, "GetIdleAnimHash_ByWeaponCategory");
    return animations ? animations->idle : NO_ANIMATION;
}

int WeaponManager::GetMoveOverrideAnimHash_ByWeaponCategory(E_WeaponCategory category) {
    const CategoryAnimations* animations = AnimationsOf(category, "GetMoveOverrideAnimHash_ByWeaponCategory");
    return animations ? animations->move : NO_ANIMATION;
}

int WeaponManager::GetAttackAnimHash_ByWeaponCategory(E_WeaponCategory category, bool isCrit) {
    const CategoryAnimations* animations = AnimationsOf(category, "GetAttackAnimHash_ByWeaponCategory");
    if (!animations)
        return NO_ANIMATION;

    const WeaponData* weapon = GetEquipingMainWeaponData();
    // The count comes from the main weapon, whatever category was asked for, and critical hits
    // advance it too. With 3 variants the index goes 1, 2, 0, which for a sword gives
    // Attack_Sword2, Attack_Sword3 and then Attack_Sword. With one variant or no weapon it stays
    // at 0.
    if (++_ba_Anim_Index >= (weapon ? weapon->BA_Anim_Variation : 1))
        _ba_Anim_Index = 0;

    // A critical hit has one state per category, so the variant number is left out.
    if (isCrit)
        return Animator::Hash(fmt::format("{0}_Crit", animations->attack));
    if (_ba_Anim_Index > 0)
        return Animator::Hash(fmt::format("{0}{1}", animations->attack, _ba_Anim_Index + 1));
    return Animator::Hash(animations->attack);
}

int WeaponManager::GetIdleAnimHash_ByEquipingWeapon() {
    const WeaponData* weapon = GetEquipingMainWeaponData();
    return weapon ? GetIdleAnimHash_ByWeaponCategory(weapon->Category_Enum) : ANIM_HASH_IDLE_HANDBATTLE;
}

int WeaponManager::GetAttackAnimHash_ByEquipingWeapon(bool isCrit) {
    const WeaponData* weapon = GetEquipingMainWeaponData();
    return weapon ? GetAttackAnimHash_ByWeaponCategory(weapon->Category_Enum, isCrit) : ANIM_HASH_ATTACK_PUNCH;
}

bool WeaponManager::OnInit() {
    if (!CollectionManager::OnInit())
        return false;
    // A stored id without a status would make the slot look filled while nothing could be shown or
    // unequipped, so it is emptied once the collection itself has loaded.
    if (IsEquippingMainWeapon() && !GetEquipingMainWeaponStatus()) {
        Log::Warning("[WeaponManager] Ignoring the stored main weapon {0}", _saveData->Equip_Main);
        _saveData->Equip_Main = NO_CARD;
    }
    return true;
}

} // namespace Tavrel::ForWeapon
