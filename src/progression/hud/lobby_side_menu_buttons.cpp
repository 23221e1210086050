#include "progression/hud/lobby_side_menu_buttons.h"

#include "engine/animation/animator.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "guidance/tutorial/on_boarding_manager.h"

namespace Tavrel::UI {
namespace {

constexpr std::string_view IDLE = "Idle";
constexpr std::string_view APPEAR = "Appear";

void ShowButton(Button& button, bool isShow, Animator& animator, std::string_view state) {
    button.SetObjectActive(isShow);
    if (isShow)
        animator.Play(state);
}

} // namespace

DEFINE_COMPONENT(LobbySideMenuButtons_Base, BTN_AllyInventory, BTN_WeaponInventory, BTN_Ability)
DEFINE_COMPONENT(LobbySideMenuButtons, AMT_BtnAbility, AMT_BtnWeaponInventory, AMT_BtnAllyInventory)

void LobbySideMenuButtons::Validate() const {
    if (!BTN_AllyInventory || !BTN_WeaponInventory || !BTN_Ability || !AMT_BtnAbility || !AMT_BtnWeaponInventory ||
        !AMT_BtnAllyInventory)
        ReportProblem("needs three buttons, each with an animator");
}

void LobbySideMenuButtons::Init(bool visible_UI_Ability, bool visible_UI_WeaponInventory,
                                bool visible_UI_AllyInventory) {
    ShowButton(*BTN_Ability, visible_UI_Ability, *AMT_BtnAbility, IDLE);
    ShowButton(*BTN_WeaponInventory, visible_UI_WeaponInventory, *AMT_BtnWeaponInventory, IDLE);
    ShowButton(*BTN_AllyInventory, visible_UI_AllyInventory, *AMT_BtnAllyInventory, IDLE);
    OnBoardingManager::OnChangeVisibleUI_Ability.Add(this, &Self::UpdateVisible_UI_Ability);
    OnBoardingManager::OnChangeVisibleUI_WeaponInventory.Add(this, &Self::UpdateVisible_UI_WeaponInventory);
    OnBoardingManager::OnChangeVisibleUI_AllyInventory.Add(this, &Self::UpdateVisible_UI_AllyInventory);
}

void LobbySideMenuButtons::OnButtonEvent(Button* button) {
    if (button == BTN_WeaponInventory)
        OnWeaponInventoryBtnTouched.Raise();
    else if (button == BTN_Ability)
        OnAbilityBtnTouched.Raise();
    else if (button == BTN_AllyInventory)
        OnAllyBtnTouched.Raise();
}

bool LobbySideMenuButtons::Visible_UI_Ability() const {
    return BTN_Ability->IsObjectActive();
}

void LobbySideMenuButtons::SetVisible_UI_Ability(bool visible) {
    BTN_Ability->SetObjectActive(visible);
}

void LobbySideMenuButtons::UpdateVisible_UI_Ability(bool isShow) {
    ShowButton(*BTN_Ability, isShow, *AMT_BtnAbility, APPEAR);
}

bool LobbySideMenuButtons::Visible_UI_WeaponInventory() const {
    return BTN_WeaponInventory->IsObjectActive();
}

void LobbySideMenuButtons::SetVisible_UI_WeaponInventory(bool visible) {
    BTN_WeaponInventory->SetObjectActive(visible);
}

void LobbySideMenuButtons::UpdateVisible_UI_WeaponInventory(bool isShow) {
    ShowButton(*BTN_WeaponInventory, isShow, *AMT_BtnWeaponInventory, APPEAR);
}

bool LobbySideMenuButtons::Visible_UI_AllyInventory() const {
    return BTN_AllyInventory->IsObjectActive();
}

void LobbySideMenuButtons::SetVisible_UI_AllyInventory(bool visible) {
    BTN_AllyInventory->SetObjectActive(visible);
}

void LobbySideMenuButtons::UpdateVisible_UI_AllyInventory(bool isShow) {
    ShowButton(*BTN_AllyInventory, isShow, *AMT_BtnAllyInventory, APPEAR);
}

} // namespace Tavrel::UI
