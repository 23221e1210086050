/*
 * Drives the ability popup: it sets up the item counters and ability rows, opens and closes the
 * view, and keeps both in step with the account. Init must run first, because later calls read the
 * kind that it gives each counter. A refresh passes through the rows and then the counters, and
 * the same path serves Show and the callback handed to the rows. Counters are hidden only in Init;
 * everything after that can only reveal them.
 */
#include "battle/abilities/ability_popup_view.h"

#include "battle/abilities/ability_list_element.h"
#include "common/account/user_data_manager.h"
#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "world/items/stackable_item_hud.h"

namespace Tavrel::ArcadeWorld::Battle::UI {

DEFINE_COMPONENT(AbilityPopupView_Base, BTN_BgBlack, BTN_Close, TMP_Title, TMP_BannerTitle)
DEFINE_COMPONENT(AbilityPopupView, _abilityListElementContainer, _abilityListElements, _soulStoneHud, _soulStone2Hud,
                 _soulStone3Hud, _woodHud, _scrollRect)

void AbilityPopupView::Validate() const {
    // These strings match the ones passed to Linked below. The row list is not named here, and
    // null rows in it are skipped wherever it is walked.
    ReportMissingParts({"_soulStoneHud", "_soulStone2Hud", "_soulStone3Hud", "_woodHud", "_scrollRect"});
}

// A counter or the scroll view that the data lacks is left out; the rows work without them.
void AbilityPopupView::Init() {
    const std::pair<StackableItemHud*, E_StackableItemType> counters[] = {
        {Linked(_soulStoneHud, "_soulStoneHud"), E_StackableItemType::Stackable_SoulStone},
        {Linked(_soulStone2Hud, "_soulStone2Hud"), E_StackableItemType::Stackable_SoulStone2},
        {Linked(_soulStone3Hud, "_soulStone3Hud"), E_StackableItemType::Stackable_SoulStone3},
        {Linked(_woodHud, "_woodHud"), E_StackableItemType::Stackable_Wood}};
    for (const auto& [counter, type] : counters)
        if (counter)
            counter->SetTargetItemType(type);
    // The kinds must already be assigned, since each counter is asked for its own. The first soul
    // stone counter is left out, so Init never hides it.
    for (StackableItemHud* counter : {_soulStone2Hud.Get(), _soulStone3Hud.Get(), _woodHud.Get()})
        if (counter)
            counter->SetObjectActive(UserDataManager::CheckStackableItemEatBefore(counter->TargetItemType()));
    // One row's level-up can change what the others can afford, so the callback refreshes the
    // whole popup and not just that row.
    for (AbilityListElement* row : _abilityListElements)
        if (row)
            row->Init([this] { RefreshAllUI(); });
    SetObjectActive(false);
}

void AbilityPopupView::Show(std::function<void()> onClose) {
    constexpr float TOP = 1;
    SetObjectActive(true);
    // Listeners add up until Hide raises them, so a second Show before a Hide keeps both
    // callbacks.
    if (onClose)
        OnClose.Add(this, std::move(onClose));
    RefreshAllUI();
    if (ScrollView* list = Linked(_scrollRect, "_scrollRect"))
        list->SetVerticalNormalizedPosition(TOP);
    OnBoardingManager::EnterAbilityPopupStep();
    SoundManager::PlaySfx("UI_Open");
}

void AbilityPopupView::Hide() {
    SetObjectActive(false);
    // The event is emptied before it is raised. Each callback therefore runs once, and one that
    // calls Show again registers on the fresh event instead of being wiped.
    std::exchange(OnClose, {}).Raise();
    OnBoardingManager::LeaveAbilityPopupStep();
    SoundManager::PlaySfx("UI_Close");
}

void AbilityPopupView::RefreshAllUI() {
    for (AbilityListElement* row : _abilityListElements)
        if (row)
            row->RefreshUI();
    ShowCountersInUse();
}

// A price in a kind is read against its counter, so the counter shows even while the account holds none of it.
void AbilityPopupView::ShowCountersInUse() {
    for (StackableItemHud* counter :
         {_soulStoneHud.Get(), _soulStone2Hud.Get(), _soulStone3Hud.Get(), _woodHud.Get()}) {
        if (!counter)
            continue;
        const E_StackableItemType kind = counter->TargetItemType();
        const bool isPriced = std::ranges::any_of(
            _abilityListElements, [kind](const Ref<AbilityListElement>& row) { return row && row->AsksFor(kind); });
        // There is no branch that hides. If a level-up spends the last 30 wood and no row asks for
        // wood any more, the wood counter stays on and reads 0.
        if (isPriced || UserDataManager::GetStackableItemAmount(kind) > 0)
            counter->SetObjectActive(true);
    }
}

void AbilityPopupView::OnChangeStackableItem(E_StackableItemType type, int /*value*/) {
    for (StackableItemHud* counter : {_soulStone2Hud.Get(), _soulStone3Hud.Get(), _woodHud.Get()})
        if (counter && counter->TargetItemType() == type)
            counter->SetObjectActive(true);
}

void AbilityPopupView::OnButtonEvent(Button* button) {
    if (Closes(button, BTN_Close, BTN_BgBlack))
        Hide();
}

} // namespace Tavrel::ArcadeWorld::Battle::UI
