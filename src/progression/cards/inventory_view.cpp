/*
 * Switches the card list between browsing and placing a selected card, and creates the cells that
 * the list is filled with. Derived classes supply the subscriptions, the refresh and the display
 * of the selected card.
 */
#include "progression/cards/inventory_view.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"

namespace Tavrel::Cards {

DEFINE_COMPONENT(InventoryView, _scrollView, _chooseSlotModeExitButton, _formUIContainer)

void InventoryView::Show() {
    ExitChooseMode();
    // Unsubscribing first keeps repeated calls of Show from doubling the handlers.
    Unsubscribe();
    Subscribe();
    if (auto* list = Linked(_scrollView, "_scrollView"))
        list->SetVerticalNormalizedPosition(1);
}

void InventoryView::EnterChooseMode(int selectedId) {
    if (_scrollView)
        _scrollView->SetObjectActive(false);
    ShowSelected(selectedId);
    if (auto* exit = Linked(_chooseSlotModeExitButton, "_chooseSlotModeExitButton"))
        exit->SetActive(true);
}

void InventoryView::ExitChooseMode() {
    if (auto* list = Linked(_scrollView, "_scrollView"))
        list->SetObjectActive(true);
    HideSelected();
    if (auto* exit = Linked(_chooseSlotModeExitButton, "_chooseSlotModeExitButton"))
        exit->SetActive(false);
    // Refreshed last, once the list is active again, to pick up what changed while the card was
    // being placed.
    RefreshUI();
}

// Null makes FillCells stop before it fills any cell, so a missing template leaves the list as it
// was.
GameObject* InventoryView::CreateCell(std::string_view path) {
    const GameObject* original = Templates::TryLoad(path);
    if (!original)
        Log::Error("프리펩이 없습니다. 경로:{0}", path);
    return original ? &Instantiate(*original, _formUIContainer) : nullptr;
}

} // namespace Tavrel::Cards
