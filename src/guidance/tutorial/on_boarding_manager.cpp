/*
 * Writes the tutorial's state into its save record and tells listeners about it. Setters go
 * through Store and raise the matching event only when that returns true. The ability popup moves
 * the step back and forth along one table, which OnInit also uses to correct a loaded step.
 */
#include "guidance/tutorial/on_boarding_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace Tavrel::OnBoarding {
namespace {

using enum E_TutoProgress;

// The steps that last only while the ability popup is open, each with the step that closing it returns to.
constexpr std::pair<E_TutoProgress, E_TutoProgress> POPUP_STEPS[] = {
    {UpgradeMonsterBall_Button, UpgradeMonsterBall}, {UpgradePower_1_Button, UpgradePower_1},
    {UpgradeCargo_1_Button, UpgradeCargo_1},         {UpgradeWeaponTech_1_Button, UpgradeWeaponTech_1},
    {UpgradeHealth_1_Button, UpgradeHealth_1},
};

} // namespace

// Reserves no save itself; SetOnBoardingStep and ChangeStepIf add that. The step is stored before
// the event is raised, so a listener that asks for CurrentStep gets the new one.
void OnBoardingManager::SetTutoProgress(E_TutoProgress step) {
    if (!Store(&Record::TutoProgress, step))
        return;
    Log::Info("[Halvora.WorldManager.TutoProgress] {0}", EnumName(step));
    OnChangeTutoProgress.Raise(step);
}

void OnBoardingManager::SetOnBoardingStep(E_TutoProgress step) {
    // Logged ahead of the change, while CurrentStep still gives the old step.
    Log::Info("[Halvora.OnBoardingHelper.SetOnBoardingStep] step: {0},  BeforeStep: {1}", EnumName(step),
              EnumName(CurrentStep()));
    SetTutoProgress(step);
    ReserveSave();
}

void OnBoardingManager::ChangeStepIf(E_TutoProgress cond_currentStep, E_TutoProgress nextStep) {
    if (CurrentStep() == cond_currentStep)
        SetTutoProgress(nextStep);
    // Reserved even when the condition did not hold and the step stayed.
    ReserveSave();
}

void OnBoardingManager::EnterAbilityPopupStep() {
    // A step outside the table stays as it is. From UpgradePower_1 the second row moves to
    // UpgradePower_1_Button, which no row has as its closed step, so the rows after it do not move
    // it on.
    for (const auto& [whileOpen, whileClosed] : POPUP_STEPS)
        ChangeStepIf(whileClosed, whileOpen);
}

void OnBoardingManager::LeaveAbilityPopupStep() {
    for (const auto& [whileOpen, whileClosed] : POPUP_STEPS)
        ChangeStepIf(whileOpen, whileClosed);
}

void OnBoardingManager::SetVisible_UI_Ability(bool visible) {
    SetVisible(&Record::Visible_UI_Ability, visible, OnChangeVisibleUI_Ability);
}

void OnBoardingManager::SetVisible_UI_WeaponInventory(bool visible) {
    SetVisible(&Record::Visible_UI_WeaponInventory, visible, OnChangeVisibleUI_WeaponInventory);
}

void OnBoardingManager::SetVisible_UI_AllyInventory(bool visible) {
    SetVisible(&Record::Visible_UI_AllyInventory, visible, OnChangeVisibleUI_AllyInventory);
}

void OnBoardingManager::SetVisible_UI_MonsterBall(bool visible) {
    SetVisible(&Record::Visible_UI_MonsterBall, visible, OnChangeVisibleUI_MonsterBall);
}

void OnBoardingManager::SetVisible_UI_Cargo(bool visible) {
    SetVisible(&Record::Visible_UI_Cargo, visible, OnChangeVisibleUI_Cargo);
}

void OnBoardingManager::SetVisible_UI_WorldMap(bool visible) {
    SetVisible(&Record::Visible_UI_WorldMap, visible, OnChangeVisibleUI_WorldMap);
}

// Corrects the record directly, so the change raises no event and reserves no save. A loaded
// UpgradeCargo_1_Button becomes UpgradeCargo_1.
bool OnBoardingManager::OnInit() {
    if (!BindRecord())
        return false;
    // The popup is closed at launch, however the last run ended.
    for (const auto& [whileOpen, whileClosed] : POPUP_STEPS)
        if (_saveData->TutoProgress == whileOpen)
            _saveData->TutoProgress = whileClosed;
    return true;
}

// The flag and the event are passed separately, so a caller must pair those that belong together.
// No save is reserved here.
void OnBoardingManager::SetVisible(bool Record::* part, bool visible, const Event<bool>& event) {
    if (Store(part, visible))
        event.Raise(visible);
}

} // namespace Tavrel::OnBoarding
