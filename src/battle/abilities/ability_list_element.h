#pragma once

#include "engine/core/event.h"
#include "statics/enums/ability_type.h"
#include "statics/enums/stackable_item_type.h"
#include "ui_kit/ui_base.h"

namespace Halvora::Statics {
struct AbilityLevelUpCostInfo;
struct AbilityListElementInfo;
} // namespace Halvora::Statics

namespace Tavrel::ArcadeWorld::Battle::UI {

class AbilityListElement_Base : public UIBase {
    DECLARE_COMPONENT(AbilityListElement_Base, UIBase)

public:
    Ref<Button> BTN_ReqCond, BTN_LevelUp;
    Ref<GameObject> GO_AdditionalCost;
    Ref<Image> IMG_Icon, IMG_Arrow, IMG_BtnFrame_On, IMG_BtnFrame_Off, IMG_ReqCondType;
    Ref<Image> IMG_CostIcon, IMG_CostIcon_Add1, IMG_CostIcon_Add2;
    Ref<Text> TMP_Title, TMP_Desc, TMP_Level, TMP_Maxed, TMP_Effect_Before, TMP_Effect_After, TMP_ReqCondAmount;
    Ref<Text> TMP_CostAmount, TMP_CostAmount_Add1, TMP_CostAmount_Add2;
};

// One row of the ability popup: the level, the effect now and next, and the price or the requirement that blocks it.
// Prices are paid from the account, never from the cargo.
class AbilityListElement final : public AbilityListElement_Base {
    DECLARE_COMPONENT(AbilityListElement, AbilityListElement_Base)

public:
    Event<> OnLevelUp;

    void Init(std::function<void()> onLevelUp);
    E_AbilityType AbilityType() const { return _abilityType; }
    void RefreshUI();
    // Whether the price of the next level, while it is for sale, takes some of this kind.
    bool AsksFor(E_StackableItemType kind) const;
    // Refuses at the maximum, with the requirement unmet or without the whole price.
    void TryLevelUp();
    void SetCurLevelWeaponTechIcon();
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    // False when the tables have nothing for this ability at its level.
    bool ReadLevel();
    bool IsMaxed() const;
    bool IsLocked() const;
    void ShowEffects();
    void ShowCosts();
    void ShowRequirement();

    E_AbilityType _abilityType = E_AbilityType::None;

    const Halvora::Statics::AbilityListElementInfo* _def_Contents = nullptr;
    const Halvora::Statics::AbilityLevelUpCostInfo* _def_UpgCost = nullptr;
    int _curLevel = 1;
};

} // namespace Tavrel::ArcadeWorld::Battle::UI

namespace Tavrel {
using ArcadeWorld::Battle::UI::AbilityListElement;
} // namespace Tavrel
