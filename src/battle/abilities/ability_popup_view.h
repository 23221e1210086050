#pragma once

#include "engine/core/event.h"
#include "statics/enums/stackable_item_type.h"
#include "ui_kit/ui_base.h"

namespace Engine {
class ScrollView;
}
namespace Tavrel::ArcadeWorld::Stackable {
class StackableItemHud;
}

namespace Tavrel::ArcadeWorld::Battle::UI {

class AbilityListElement;

class AbilityPopupView_Base : public UIBase {
    DECLARE_COMPONENT(AbilityPopupView_Base, UIBase)

public:
    Ref<Button> BTN_BgBlack, BTN_Close;
    Ref<Text> TMP_Title, TMP_BannerTitle;
};

// Where resources are spent on the hero's abilities. While it is open, a tutorial step that asks for an upgrade gives
// way to its _Button twin, so that an arrow can point at the row.
class AbilityPopupView final : public AbilityPopupView_Base {
    DECLARE_COMPONENT(AbilityPopupView, AbilityPopupView_Base)

public:
    // Cleared each time it has been raised.
    Event<> OnClose;

    void Init();
    void Show(std::function<void()> onClose);
    void Hide();
    void RefreshAllUI();
    // Reveals the kind's counter, if it is one that starts hidden.
    void OnChangeStackableItem(E_StackableItemType type, int value);
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    void ShowCountersInUse();

    Ref<Transform> _abilityListElementContainer;
    std::vector<Ref<AbilityListElement>> _abilityListElements;
    Ref<Stackable::StackableItemHud> _soulStoneHud;
    Ref<Stackable::StackableItemHud> _soulStone2Hud;
    Ref<Stackable::StackableItemHud> _soulStone3Hud;
    Ref<Stackable::StackableItemHud> _woodHud;
    Ref<ScrollView> _scrollRect;
};

} // namespace Tavrel::ArcadeWorld::Battle::UI

namespace Tavrel {
using ArcadeWorld::Battle::UI::AbilityPopupView;
} // namespace Tavrel
