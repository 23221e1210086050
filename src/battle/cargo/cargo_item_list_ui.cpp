/*
 * Lists the carried items as a row of reusable forms, one for each entry of the cargo map. An
 * update first grows the pool to the number of entries, then hides every form, then fills and
 * shows as many as are needed. Forms belong to positions in the map's order, not to kinds, so an
 * update sets icon and amount anew.
 */
#include "battle/cargo/cargo_item_list_ui.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/items/stackable_item_helper.h"

namespace Tavrel::ArcadeWorld::Battle::Cargo {

DEFINE_COMPONENT(CargoItemForm_Base, IMG_Icon, TMP_Distance)
DEFINE_COMPONENT(CargoItemForm)
DEFINE_COMPONENT(CargoItemListUI)

void CargoItemForm::SetForm(E_StackableItemType itemType, int amount) {
    if (!IsWhole())
        return;
    IMG_Icon->SetSprite(StackableItemHelper::GetItemIcon(itemType));
    // Despite its name, TMP_Distance shows the amount.
    TMP_Distance->SetText(std::to_string(amount));
}

void CargoItemForm::Validate() const {
    ReportMissingParts({"IMG_Icon", "TMP_Distance"});
}

void CargoItemListUI::Init(const CargoItems* cargoDict) {
    Templates::TryLoad(FORM_PATH);
    UpdateCargoItemList(cargoDict);
}

void CargoItemListUI::UpdateCargoItemList(const CargoItems* cargoList) {
    if (!cargoList)
        return;
    // The pool only grows: with 2 forms and 3 kinds one is added, and if 1 kind is left later, two
    // forms stay hidden for reuse. When no form can be made the update ends before Clear, so the
    // list keeps what it showed.
    while (_cargoItemFormUIList.size() < cargoList->size())
        if (!TryAddForm())
            return;
    Clear();
    std::size_t index = 0;
    for (const auto& [type, amount] : *cargoList) {
        CargoItemForm* form = _cargoItemFormUIList[index++];
        if (!form)
            continue;
        form->SetVisible(true);
        form->SetForm(static_cast<E_StackableItemType>(type), amount);
    }
}

void CargoItemListUI::Clear() {
    for (CargoItemForm* form : _cargoItemFormUIList)
        form->SetVisible(false);
}

bool CargoItemListUI::TryAddForm() {
    const auto* origin = Templates::TryLoad<CargoItemForm>(FORM_PATH);
    if (origin)
        _cargoItemFormUIList.emplace_back(&Instantiate(*origin, &GetTransform()));
    else
        ReportProblem(fmt::format("there is no template {}", FORM_PATH));
    // False has to stop the caller's loop, which would otherwise never end, as the pool did not
    // grow.
    return origin != nullptr;
}

} // namespace Tavrel::ArcadeWorld::Battle::Cargo
