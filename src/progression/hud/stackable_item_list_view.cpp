/*
 * Fills a fixed row of elements from a list of resource and amount pairs, switching off those
 * without a usable entry. Init prepares the elements while Show and Hide switch the whole view, so
 * a filled list appears on a later Show.
 */
#include "progression/hud/stackable_item_list_view.h"

#include "common/extensions/number_text.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/items/stackable_item_helper.h"

namespace Tavrel::UI {

DEFINE_COMPONENT(StackableItemListElement_Base, IMG_Icon, TMP_Amount)
DEFINE_COMPONENT(StackableItemListElement)
DEFINE_COMPONENT(StackableItemListView_Base)
DEFINE_COMPONENT(StackableItemListView, _elementList)

void StackableItemListElement::SetStackableItem(E_StackableItemType type, int amount) {
    if (!IsWhole())
        return;
    IMG_Icon->SetSprite(StackableItemHelper::GetItemIcon(type));
    TMP_Amount->SetText(Exrensions::To1000KFormat(amount));
}

void StackableItemListElement::Validate() const {
    ReportMissingParts({"IMG_Icon", "TMP_Amount"});
}

void StackableItemListView::Init(const ItemList* itemList) {
    // The loader has reported an element that the list misses.
    for (std::size_t index = 0; index < _elementList.size(); ++index) {
        StackableItemListElement* element = _elementList[index];
        if (!element)
            continue;
        // The order of the tests matters: the list must exist and reach this index before the
        // entry is read. With three elements and two entries the third goes dark, and an Unknown
        // entry leaves its own element off without moving the later ones up.
        const bool isUsed =
            itemList && index < itemList->size() && (*itemList)[index].first != E_StackableItemType::Unknown;
        element->SetObjectActive(isUsed);
        if (isUsed)
            element->SetStackableItem((*itemList)[index].first, (*itemList)[index].second);
    }
    if (itemList)
        Hide();
}

} // namespace Tavrel::UI
