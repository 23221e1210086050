/*
 * Controls the visibility of three side menu buttons and passes their taps on as events, so that
 * listeners decide what opens. Init applies the starting visibility and then subscribes to
 * OnBoardingManager, whose events show or hide single buttons later. Both paths go through
 * ShowButton and differ in the animation state they ask for. The buttons and animators are checked
 * one by one, so a missing one does not stop the others.
 */
#include "progression/hud/lobby_side_menu_buttons.h"

#include "engine/animation/animator.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "guidance/tutorial/on_boarding_manager.h"

namespace Tavrel::UI {
namespace {

// The names have to match states in the buttons' animators. Idle is for buttons present from the
// start, Appear for those revealed later.
constexpr std::string_view IDLE = "Idle";
constexpr std::string_view APPEAR = "Appear";

// Either pointer may be null, and the other is still handled. The button is switched on before its
// animation starts, and hiding plays none.
void ShowButton(Button* button, bool isShow, Animator* animator, std::string_view state) {
    if (button)
        button->SetObjectActive(isShow);
    if (isShow && animator)
        animator->Play(state);
}

} // namespace

DEFINE_COMPONENT(LobbySideMenuButtons_Base, BTN_AllyInventory, BTN_WeaponInventory, BTN_Ability)
DEFINE_COMPONENT(LobbySideMenuButtons, AMT_BtnAbility, AMT_BtnWeaponInventory, AMT_BtnAllyInventory)

void LobbySideMenuButtons::Validate() const {
    ReportMissingParts({"BTN_AllyInventory", "BTN_WeaponInventory", "BTN_Ability", "AMT_BtnAbility",
                        "AMT_BtnWeaponInventory", "AMT_BtnAllyInventory"});
}

void LobbySideMenuButtons::Init(bool visible_UI_Ability, bool visible_UI_WeaponInventory,
                                bool visible_UI_AllyInventory) {
    ShowButton(Linked(BTN_Ability, "BTN_Ability"), visible_UI_Ability, Linked(AMT_BtnAbility, "AMT_BtnAbility"), IDLE);
    ShowButton(Linked(BTN_WeaponInventory, "BTN_WeaponInventory"), visible_UI_WeaponInventory,
               Linked(AMT_BtnWeaponInventory, "AMT_BtnWeaponInventory"), IDLE);
    ShowButton(Linked(BTN_AllyInventory, "BTN_AllyInventory"), visible_UI_AllyInventory,
               Linked(AMT_BtnAllyInventory, "AMT_BtnAllyInventory"), IDLE);
    // Subscribed after the starting state is set. Each button has its own event, so a change to
    // one leaves the other two alone.
    OnBoardingManager::OnChangeVisibleUI_Ability.Add(this, &Self::UpdateVisible_UI_Ability);
    OnBoardingManager::OnChangeVisibleUI_WeaponInventory.Add(this, &Self::UpdateVisible_UI_WeaponInventory);
    OnBoardingManager::OnChangeVisibleUI_AllyInventory.Add(this, &Self::UpdateVisible_UI_AllyInventory);
}

// A button that is none of the three raises nothing.
void LobbySideMenuButtons::OnButtonEvent(Button* button) {
    if (button == BTN_WeaponInventory)
        OnWeaponInventoryBtnTouched.Raise();
    else if (button == BTN_Ability)
        OnAbilityBtnTouched.Raise();
    else if (button == BTN_AllyInventory)
        OnAllyBtnTouched.Raise();
}

bool LobbySideMenuButtons::Visible_UI_Ability() const {
    // Read from the button itself, so there is no second copy of the state to keep in step. A
    // missing button counts as hidden.
    return BTN_Ability && BTN_Ability->IsObjectActive();
}

// Switches the button without animation, unlike UpdateVisible_UI_Ability.
void LobbySideMenuButtons::SetVisible_UI_Ability(bool visible) {
    if (auto* button = Linked(BTN_Ability, "BTN_Ability"))
        button->SetObjectActive(visible);
}

void LobbySideMenuButtons::UpdateVisible_UI_Ability(bool isShow) {
    ShowButton(Linked(BTN_Ability, "BTN_Ability"), isShow, Linked(AMT_BtnAbility, "AMT_BtnAbility"), APPEAR);
}

bool LobbySideMenuButtons::Visible_UI_WeaponInventory() const {
    return BTN_WeaponInventory && BTN_WeaponInventory->IsObjectActive();
}

void LobbySideMenuButtons::SetVisible_UI_WeaponInventory(bool visible) {
    if (auto* button = Linked(BTN_WeaponInventory, "BTN_WeaponInventory"))
        button->SetObjectActive(visible);
}

void LobbySideMenuButtons::UpdateVisible_UI_WeaponInventory(bool isShow) {
    // Showing plays Appear even if the button was already visible.
    ShowButton(Linked(BTN_WeaponInventory, "BTN_WeaponInventory"), isShow,
               Linked(AMT_BtnWeaponInventory, "AMT_BtnWeaponInventory"), APPEAR);
}

bool LobbySideMenuButtons::Visible_UI_AllyInventory() const {
    return BTN_AllyInventory && BTN_AllyInventory->IsObjectActive();
}

void LobbySideMenuButtons::SetVisible_UI_AllyInventory(bool visible) {
    if (auto* button = Linked(BTN_AllyInventory, "BTN_AllyInventory"))
        button->SetObjectActive(visible);
}

// Runs on the OnBoardingManager event; with isShow false the button just disappears.
void LobbySideMenuButtons::UpdateVisible_UI_AllyInventory(bool isShow) {
    ShowButton(Linked(BTN_AllyInventory, "BTN_AllyInventory"), isShow,
               Linked(AMT_BtnAllyInventory, "AMT_BtnAllyInventory"), APPEAR);
}

} // namespace Tavrel::UI
