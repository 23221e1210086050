#pragma once

#include "common/record_manager.h"
#include "engine/core/event.h"
#include "save_data/records/save_data_on_boarding.h"

namespace Tavrel::OnBoarding {

// The saved state of the tutorial: its step, the first-time flags and which parts of the HUD have been revealed. Moving
// the step reserves a save; whoever sets a flag reserves one if it matters.
class OnBoardingManager final : public RecordManager<OnBoardingManager, SaveData_OnBoarding> {
    using Record = SaveData_OnBoarding;

public:
    static inline Event<E_TutoProgress> OnChangeTutoProgress;
    static inline Event<bool> OnChangeVisibleUI_Ability;
    static inline Event<bool> OnChangeVisibleUI_WeaponInventory;
    static inline Event<bool> OnChangeVisibleUI_AllyInventory;
    static inline Event<bool> OnChangeVisibleUI_MonsterBall;
    static inline Event<bool> OnChangeVisibleUI_Cargo;
    static inline Event<bool> OnChangeVisibleUI_WorldMap;
    static inline Event<int> OnChangeUnlockedStage;

    static E_TutoProgress TutoProgress() { return Stored(&Record::TutoProgress); }
    static E_TutoProgress CurrentStep() { return TutoProgress(); }
    // Any step may follow any other, and the same step is announced again.
    static void SetTutoProgress(E_TutoProgress step);
    static void SetOnBoardingStep(E_TutoProgress step);
    static void ChangeStepIf(E_TutoProgress cond_currentStep, E_TutoProgress nextStep);
    // For the ability popup: an upgrade step hops to its _Button step on opening, and back on closing.
    static void EnterAbilityPopupStep();
    static void LeaveAbilityPopupStep();

    static bool IsFirstEnter() { return Stored(&Record::IsFirstEnter); }
    static void SetIsFirstEnter(bool value) { Store(&Record::IsFirstEnter, value); }
    static bool IsFirstChest() { return Stored(&Record::IsFirstChest); }
    static void SetIsFirstChest(bool value) { Store(&Record::IsFirstChest, value); }
    static bool IsDaggerEat() { return Stored(&Record::IsDaggerEat); }
    static void SetIsDaggerEat(bool value) { Store(&Record::IsDaggerEat, value); }
    static bool IsBoneFireUnlocked() { return Stored(&Record::IsBoneFireUnlocked); }
    static void SetIsBoneFireUnlocked(bool value) { Store(&Record::IsBoneFireUnlocked, value); }

    static bool Visible_UI_Ability() { return Stored(&Record::Visible_UI_Ability); }
    static void SetVisible_UI_Ability(bool visible);
    static bool Visible_UI_WeaponInventory() { return Stored(&Record::Visible_UI_WeaponInventory); }
    static void SetVisible_UI_WeaponInventory(bool visible);
    static bool Visible_UI_AllyInventory() { return Stored(&Record::Visible_UI_AllyInventory); }
    static void SetVisible_UI_AllyInventory(bool visible);
    static bool Visible_UI_MonsterBall() { return Stored(&Record::Visible_UI_MonsterBall); }
    static void SetVisible_UI_MonsterBall(bool visible);
    static bool Visible_UI_Cargo() { return Stored(&Record::Visible_UI_Cargo); }
    static void SetVisible_UI_Cargo(bool visible);
    static bool Visible_UI_WorldMap() { return Stored(&Record::Visible_UI_WorldMap); }
    static void SetVisible_UI_WorldMap(bool visible);

private:
    bool OnInit() override;

    static void SetVisible(bool Record::* part, bool visible, const Event<bool>& event);
};

} // namespace Tavrel::OnBoarding

namespace Tavrel {
using OnBoarding::OnBoardingManager;
} // namespace Tavrel
