/*
 * Gives the kinds of stackable item on the account their counters in the HUD. Init loads the one
 * prefab and shows the kinds already listed; after that, change events bring in further kinds
 * through ShowHud. Init has to run first, since ShowHud does nothing without the prefab.
 */
#include "common/currency/stackable_item_hud_manager.h"

#include "characters/player/player.h"
#include "common/account/user_data_manager.h"
#include "common/extensions/transforms.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout/layout_controller.h"
#include "world/items/stackable_item_hud.h"
#include "world/world_manager.h"

namespace Tavrel::UserCurrency {

DEFINE_COMPONENT(StackableItemHudManager, _containerTF)

void StackableItemHudManager::Init() {
    Common::Exrensions::DeleteChildren(GetGameObject());
    UserDataManager::OnChangeStackableItem.Add(this, &StackableItemHudManager::OnChangeStackableItem);
    _originHudPrefab = Templates::TryLoad<StackableItemHud>(PATH_HUD);
    if (!_originHudPrefab)
        return Log::Error("StackableItemHud 의 Prefab 이 없습니다! : 경로={}", PATH_HUD);
    // Walks a copy of the amounts, so a change to the account's own table during ShowHud cannot
    // upset the loop.
    if (const auto* owned = UserDataManager::GetAllStackableItemAmount())
        for (const auto amounts = *owned; const auto& [type, amount] : amounts)
            ShowHud(static_cast<E_StackableItemType>(type));
}

void StackableItemHudManager::ShowHud(E_StackableItemType type) {
    // One counter per kind: later gains of a kind already listed end here, and its existing
    // counter is left alone.
    if (!_originHudPrefab || _hudList.contains(type))
        return;
    StackableItemHud& hud = Instantiate(*_originHudPrefab, _containerTF.Get());
    _hudList[type] = &hud;
    hud.SetTargetItemType(type);
    // The fly-in is measured from where the counter will stand.
    if (_containerTF)
        RebuildLayout(_containerTF->GetGameObject());
    // Without a player no spread point is set, and the counter is refreshed all the same.
    if (const Player* player = WorldManager::Player())
        hud.SetSpreadPoint_WorldPos(player->GetTransform().Position());
    // From 0, so that the whole amount flies in as a gain.
    hud.Refresh(0, true);
    hud.Refresh(false);
}

void StackableItemHudManager::OnChangeStackableItem(E_StackableItemType type, int value) {
    if (value != 0)
        ShowHud(type);
    else
        HideHud(type);
}

void StackableItemHudManager::Validate() const {
    if (!_containerTF)
        ReportProblem("has no container");
}

} // namespace Tavrel::UserCurrency
