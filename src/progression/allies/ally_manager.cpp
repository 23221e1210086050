/*
 * Connects the shared card collection to allies: their rows, their slot shop, their equip state
 * and the way they are acquired. Draws and direct grants both go through AcquireAlly, which adds
 * the card, tells the player and the listeners, counts the event and reserves a save.
 */
#include "progression/allies/ally_manager.h"

#include "engine/core/log.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/cards/card.h"
#include "progression/cards/gacha_helper.h"
#include "progression/hud/main_ui.h"
#include "statics/statics_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ForAlly {

using Halvora::Statics::StaticsHelper;

const SlotShop AllyManager::SLOT_SHOP{
    .limit = Ally_SLOT_COUNT_LIMIT,
    .soldOutText = "[AllyInfo.TryPurchaseAllySlot] 이미 동료슬롯이",
    .lookUpPrice = &StaticsHelper::GetAllySlot_PurchaseCost,
    .unlockedCount = &UnlockedSlotCount,
    .setUnlockedCount = &SetUnlockedSlotCount,
    .reserveSave = &ReserveSave,
    .onChangeCount = OnChangeMaxSlotCount,
};

const AllyData* AllyKind::LookUp(int id) {
    return AllyData::Get(id);
}

std::shared_ptr<AllyStatus> AllyKind::Owned(int id) {
    return AllyManager::GetAllyStatus_ByAllyId(id);
}

Card AllyKind::Describe(const AllyData& row, const AllyStatus* status) {
    bool isMain = false;
    int slotIndex = Cards::NO_SLOT;
    // Without a status the slot lookup is skipped and the ally counts as not equipped. The two
    // locals above exist only to receive the lookup's other results.
    return {.rarity = row.Rarity_Enum,
            .name = row.Name,
            .iconPath = "ArcadeWorld/EnemyFace/" + row.IconSprite,
            .upgradeGroup = row.UpgradeGroup,
            .damage = row.AttackPower,
            .damageGrowth = row.AttackPower_Growth,
            .status = status,
            .isEquipped = status && AllyManager::CheckAllyEquipped(row.id, isMain, slotIndex)};
}

ItemFormFillInfo AllyKind::Draw(E_Rarity minRarity, E_Rarity maxRarity) {
    return AllyManager::GetRandomAlly_NoSave(minRarity, maxRarity);
}

int AllyManager::AcquireAlly(int allyID, bool isShowFirstPopup) {
    // Must be read before AddCard, since afterwards the ally is found and a first catch would look
    // like a repeat.
    const bool isNew = !Find(allyID);
    const StatusPtr status = AddCard(allyID);
    // A refused id leaves here, before the popup, the listeners, the event count and the save.
    if (!status)
        return Cards::NO_CARD;
    Log::Info("동료 획득! : id={0}", allyID);

    if (auto* hud = WorldManager::MainUI(); hud && isNew && isShowFirstPopup)
        hud->OpenPopup_FirstTimeCaptured(status);
    OnAcquireAlly.Raise(status);
    // The count is tested before this catch is added to it below. With the two swapped, it would
    // no longer be zero for the first ally and the menu would stay hidden.
    if (GlobalEventManager::GetEventCount(E_GlobalEventType::Ally_Get) == 0) {
        OnBoardingManager::SetVisible_UI_AllyInventory(true);
        OnBoardingManager::ReserveSave();
    }
    GlobalEventManager::AddEventCount(E_GlobalEventType::Ally_Get, 1, allyID);
    ReserveSave();
    return allyID;
}

bool AllyManager::CheckAllyEquipped(int allyID, bool& isMain, int& slotIndex) {
    isMain = false;
    // The slot index doubles as the answer: NO_SLOT means not equipped, and the caller receives it
    // too.
    slotIndex = SlotOf(allyID);
    return slotIndex != Cards::NO_SLOT;
}

ItemFormFillInfo AllyManager::GetRandomAlly_NoSave(E_Rarity minRarity, E_Rarity maxRarity) {
    return TakeDrawn(GachaHelper::GetRandomAlly(minRarity, maxRarity), [](int id) { return AcquireAlly(id, true); });
}

} // namespace Tavrel::ForAlly
