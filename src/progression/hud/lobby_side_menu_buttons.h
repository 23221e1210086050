#pragma once

#include "engine/core/event.h"
#include "ui_kit/ui_base.h"

namespace Engine {
class Animator;
}

namespace Tavrel::UI {

class LobbySideMenuButtons_Base : public UIBase {
    DECLARE_COMPONENT(LobbySideMenuButtons_Base, UIBase)

public:
    Ref<Button> BTN_AllyInventory, BTN_WeaponInventory, BTN_Ability;
};

// The buttons that open the weapon screen, the ability popup and the ally screen. Each appears when the tutorial
// reveals it.
class LobbySideMenuButtons final : public LobbySideMenuButtons_Base {
    DECLARE_COMPONENT(LobbySideMenuButtons, LobbySideMenuButtons_Base)

public:
    Event<> OnWeaponInventoryBtnTouched;
    Event<> OnAbilityBtnTouched;
    Event<> OnAllyBtnTouched;

    void Init(bool visible_UI_Ability, bool visible_UI_WeaponInventory, bool visible_UI_AllyInventory);
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

    bool Visible_UI_Ability() const;
    void SetVisible_UI_Ability(bool visible);
    bool Visible_UI_WeaponInventory() const;
    void SetVisible_UI_WeaponInventory(bool visible);
    bool Visible_UI_AllyInventory() const;
    void SetVisible_UI_AllyInventory(bool visible);

    // As the setters, but the button makes an entrance.
    void UpdateVisible_UI_Ability(bool isShow);
    void UpdateVisible_UI_WeaponInventory(bool isShow);
    void UpdateVisible_UI_AllyInventory(bool isShow);

private:
    Ref<Animator> AMT_BtnAbility;
    Ref<Animator> AMT_BtnWeaponInventory;
    Ref<Animator> AMT_BtnAllyInventory;
};

} // namespace Tavrel::UI

namespace Tavrel {
using UI::LobbySideMenuButtons;
} // namespace Tavrel
