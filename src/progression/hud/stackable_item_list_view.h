#pragma once

#include "statics/enums/stackable_item_type.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::UI {

class StackableItemListElement_Base : public UIBase {
    DECLARE_COMPONENT(StackableItemListElement_Base, UIBase)

public:
    Ref<Image> IMG_Icon;
    Ref<Text> TMP_Amount;
};

// A resource's icon and an amount.
class StackableItemListElement final : public StackableItemListElement_Base {
    DECLARE_COMPONENT(StackableItemListElement, StackableItemListElement_Base)

public:
    void SetStackableItem(E_StackableItemType type, int amount);
    void Validate() const override;
};

class StackableItemListView_Base : public UIBase {
    DECLARE_COMPONENT(StackableItemListView_Base, UIBase)
};

// A short list of resources, such as what a monster drops. It shows as many entries as its template has elements.
class StackableItemListView final : public StackableItemListView_Base {
    DECLARE_COMPONENT(StackableItemListView, StackableItemListView_Base)

public:
    using ItemList = std::vector<std::pair<E_StackableItemType, int>>;

    // A list leaves the view hidden until Show. Null only empties it.
    void Init(const ItemList* itemList);
    void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }

private:
    std::vector<Ref<StackableItemListElement>> _elementList;
};

} // namespace Tavrel::UI

namespace Tavrel {
using UI::StackableItemListElement;
using UI::StackableItemListView;
} // namespace Tavrel
