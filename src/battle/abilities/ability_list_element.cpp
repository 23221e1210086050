/*
 * Drives one entry of the ability list: its level, effect, costs or requirement, and the purchase
 * of the next level. ReadLevel is the common base, as it fetches the current level and the cost
 * record on which the other methods rely. RefreshUI puts the entry in one of three states, maxed,
 * locked or for sale, and shows the parts that belong to it. A press on the level-up button leads
 * to TryLevelUp, which reads and checks everything again, pays, raises the level and then raises
 * OnLevelUp; it does not call RefreshUI itself.
 */
#include "battle/abilities/ability_list_element.h"

#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"
#include "common/extensions/number_text.h"
#include "common/saturating.h"
#include "common/so_config_data.h"
#include "common/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/records/ability_list_element_info.h"
#include "statics/statics_helper.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

namespace Tavrel::ArcadeWorld::Battle::UI {
namespace {

using namespace Halvora::Statics;

constexpr int TECHNIQUE_WEAPON_BASE_ID = 100;

struct Cost {
    E_StackableItemType kind;
    int amount;

    // A record has three cost slots, and the kind Unknown marks one that is not in use.
    bool IsUsed() const { return kind != E_StackableItemType::Unknown; }
};
using Costs = std::array<Cost, 3>;

Costs CostsOf(const AbilityLevelUpCostInfo& row) {
    return {{{row.Cost1_Type_Enum, row.Cost1_Amount},
             {row.Cost2_Type_Enum, row.Cost2_Amount},
             {row.Cost3_Type_Enum, row.Cost3_Amount}}};
}

// Two costs may be of the same kind.
bool HasEnough(E_StackableItemType kind, const Costs& costs) {
    // Adds up the slots of the same kind. With costs of 30 and 20 of one kind, a player who owns
    // 40 could pay either but not both, so the check has to ask for 50. The saturating sum keeps
    // large amounts from overflowing.
    int total = 0;
    for (const Cost& cost : costs)
        if (cost.kind == kind)
            total = SaturatingAdd(total, cost.amount);
    return UserDataManager::CheckStackableItemEnough(kind, total);
}

bool CanAfford(const Costs& costs) {
    // Unused slots are checked too, with the kind Unknown, so CheckStackableItemEnough has to
    // accept that kind for a record with fewer than three costs to be affordable.
    return std::ranges::all_of(costs, [&](const Cost& cost) { return HasEnough(cost.kind, costs); });
}

void ShowCost(const Cost& cost, const Costs& costs, Image& icon, Text& amount, Color affordableColor) {
    icon.SetObjectActive(cost.IsUsed());
    amount.SetObjectActive(cost.IsUsed());
    if (!cost.IsUsed())
        return;
    icon.SetSprite(StackableItemHelper::GetItemIcon(cost.kind));
    amount.SetText(std::to_string(cost.amount));
    // The colour follows the total for the kind, not this slot alone, so two slots of one kind
    // turn red together.
    amount.SetColor(HasEnough(cost.kind, costs) ? affordableColor : WorldManager::SO_Config().Color_RedError);
}

std::string EffectText(const AbilityLevelUpCostInfo& row) {
    constexpr float THOUSANDTHS_PER_PERCENT = 10;
    // These two types are stored in thousandths and shown as a percentage: 125 is passed on as
    // 12.5. Other types show the stored number as it is.
    if (row.AbilityType_Enum != E_AbilityType::AttackSpeed && row.AbilityType_Enum != E_AbilityType::Crit_Rate)
        return std::to_string(row.EffectAmount);
    return Exrensions::SetFormat(static_cast<float>(row.EffectAmount) / THOUSANDTHS_PER_PERCENT,
                                 Common::TextFormatType::Percent);
}

Asset<Sprite> LoadIcon(const std::string& iconName) {
    return Resources::Load<Sprite>("UI/Ability/" + iconName);
}

} // namespace

DEFINE_COMPONENT(AbilityListElement_Base, BTN_ReqCond, BTN_LevelUp, GO_AdditionalCost, IMG_Icon, IMG_Arrow,
                 IMG_BtnFrame_On, IMG_BtnFrame_Off, IMG_ReqCondType, IMG_CostIcon, IMG_CostIcon_Add1, IMG_CostIcon_Add2,
                 TMP_Title, TMP_Desc, TMP_Level, TMP_Maxed, TMP_Effect_Before, TMP_Effect_After, TMP_ReqCondAmount,
                 TMP_CostAmount, TMP_CostAmount_Add1, TMP_CostAmount_Add2)
DEFINE_COMPONENT(AbilityListElement, _abilityType)

void AbilityListElement::Validate() const {
    ReportMissingParts({"BTN_ReqCond",         "BTN_LevelUp",         "IMG_BtnFrame_On",
                        "IMG_BtnFrame_Off",    "IMG_ReqCondType",     "TMP_ReqCondAmount",
                        "TMP_Maxed",           "GO_AdditionalCost",   "IMG_CostIcon",
                        "IMG_CostIcon_Add1",   "IMG_CostIcon_Add2",   "TMP_CostAmount",
                        "TMP_CostAmount_Add1", "TMP_CostAmount_Add2", "IMG_Icon",
                        "IMG_Arrow",           "TMP_Title",           "TMP_Desc",
                        "TMP_Level",           "TMP_Effect_Before",   "TMP_Effect_After"});
}

void AbilityListElement::Init(std::function<void()> onLevelUp) {
    if (_abilityType == E_AbilityType::None)
        return Log::Error("[AbilityListElement.Init] AbilityType 이 None 입니다!");
    _def_Contents = StaticsHelper::GetAbilityListElementData(_abilityType);
    // Without a definition or a cost record, setup ends here and onLevelUp is not subscribed.
    if (!ReadLevel())
        return;
    if (onLevelUp)
        OnLevelUp.Add(this, std::move(onLevelUp));
    if (IsWhole()) {
        // The WeaponTech picture depends on the level, so it has a method of its own that
        // TryLevelUp uses again. The other pictures, the title and the description are set only
        // here.
        if (_abilityType == E_AbilityType::WeaponTech)
            SetCurLevelWeaponTechIcon();
        else
            IMG_Icon->SetSprite(LoadIcon(_def_Contents->IconName));
        TMP_Title->SetText(_def_Contents->Title);
        TMP_Desc->SetText(_def_Contents->Desc);
    }
    RefreshUI();
}

bool AbilityListElement::ReadLevel() {
    if (!_def_Contents)
        return false;
    // A level above the maximum is cut down to it: 12 with a maximum of 10 counts as 10, which
    // IsMaxed then reports as maxed.
    _curLevel = std::min(AbilityManager::GetAbilityLevel(_abilityType), _def_Contents->MaxLevel);
    // The record of a level holds that level's effect together with the costs and the lock of the
    // step to the next one. The highest level therefore needs a record too; without it ReadLevel
    // fails and RefreshUI changes nothing.
    _def_UpgCost = StaticsHelper::GetAbilityLevelUpCostData(_abilityType, _curLevel);
    return _def_UpgCost != nullptr;
}

bool AbilityListElement::IsMaxed() const {
    return _curLevel >= _def_Contents->MaxLevel;
}

bool AbilityListElement::IsLocked() const {
    const E_AbilityType required = _def_UpgCost->LockCondType_Enum;
    // A required type of None means that there is no lock. Otherwise the required level itself is
    // enough: with LockCondLevel 5, level 4 is locked and level 5 is open.
    return required != E_AbilityType::None && AbilityManager::GetAbilityLevel(required) < _def_UpgCost->LockCondLevel;
}

bool AbilityListElement::AsksFor(E_StackableItemType kind) const {
    // Works with the level last read and does not read it again. The pointers are tested first
    // because IsMaxed and IsLocked dereference them.
    if (!_def_Contents || !_def_UpgCost || IsMaxed() || IsLocked())
        return false;
    const auto& costs = *_def_UpgCost;
    return std::ranges::any_of(std::array{costs.Cost1_Type_Enum, costs.Cost2_Type_Enum, costs.Cost3_Type_Enum},
                               [kind](E_StackableItemType cost) { return cost == kind; });
}

void AbilityListElement::RefreshUI() {
    if (!ReadLevel())
        return;
    // Being maxed takes precedence over a lock, so at most one of the two flags is true, and at
    // the highest level both buttons are hidden.
    const bool isLocked = !IsMaxed() && IsLocked();
    const bool isForSale = !IsMaxed() && !isLocked;
    // The buttons work even when a text or a picture is missing.
    if (BTN_ReqCond)
        BTN_ReqCond->SetObjectActive(isLocked);
    if (BTN_LevelUp)
        BTN_LevelUp->SetObjectActive(isForSale);
    if (!IsWhole())
        return;
    TMP_Level->SetText(fmt::format("Level {0} / {1}", _curLevel, _def_Contents->MaxLevel));
    TMP_Maxed->SetObjectActive(IsMaxed());
    GO_AdditionalCost->SetActive(isForSale);
    ShowEffects();
    if (isLocked)
        ShowRequirement();
    if (isForSale)
        ShowCosts();
}

void AbilityListElement::ShowEffects() {
    // At the highest level there is no next record to look up. If the record is absent below that
    // level, the arrow and the second effect are hidden in the same way.
    const auto* next = IsMaxed() ? nullptr : StaticsHelper::GetAbilityLevelUpCostData(_abilityType, _curLevel + 1);
    TMP_Effect_Before->SetText(EffectText(*_def_UpgCost));
    IMG_Arrow->SetObjectActive(next != nullptr);
    TMP_Effect_After->SetObjectActive(next != nullptr);
    if (next)
        TMP_Effect_After->SetText(EffectText(*next));
}

void AbilityListElement::ShowCosts() {
    const SO_ConfigData& config = WorldManager::SO_Config();
    const Costs costs = CostsOf(*_def_UpgCost);
    // Each slot also gets the whole set of costs, which HasEnough needs to add up slots of the
    // same kind.
    ShowCost(costs[0], costs, *IMG_CostIcon, *TMP_CostAmount, config.Color_White);
    ShowCost(costs[1], costs, *IMG_CostIcon_Add1, *TMP_CostAmount_Add1, config.Color_Contents);
    ShowCost(costs[2], costs, *IMG_CostIcon_Add2, *TMP_CostAmount_Add2, config.Color_Contents);
    IMG_BtnFrame_On->SetObjectActive(CanAfford(costs));
    IMG_BtnFrame_Off->SetObjectActive(!CanAfford(costs));
}

void AbilityListElement::ShowRequirement() {
    const auto* required = StaticsHelper::GetAbilityListElementData(_def_UpgCost->LockCondType_Enum);
    // Without a definition for the required ability, the picture and text stay as they were.
    if (!required)
        return;
    IMG_ReqCondType->SetSprite(LoadIcon(required->IconName));
    TMP_ReqCondAmount->SetText(fmt::format("REQUIRE\n{0} LV{1}", required->Title, _def_UpgCost->LockCondLevel));
}

void AbilityListElement::TryLevelUp() {
    // The level is read again because it may have changed since the last refresh. ReadLevel must
    // come first, as the two checks after it use the records it finds.
    if (!ReadLevel() || IsMaxed() || IsLocked())
        return;
    const Costs costs = CostsOf(*_def_UpgCost);
    // The whole price is checked before the first payment, because the loop below pays slot by
    // slot and gives nothing back.
    if (!CanAfford(costs))
        return;
    for (const Cost& cost : costs)
        if (cost.IsUsed())
            UserDataManager::TryPayStackableItem(cost.kind, cost.amount);

    AbilityManager::IncreaseAbilityLevel(_abilityType);
    // Updates _curLevel before the event, so that listeners find the new level here. The weapon id
    // below depends on it as well: going from level 2 to 3 acquires and equips weapon 103.
    ReadLevel();
    OnLevelUp.Raise();
    SoundManager::PlaySfx("UI_LevelUp");
    if (_abilityType != E_AbilityType::WeaponTech)
        return;
    WeaponManager::AcquireWeapon(TECHNIQUE_WEAPON_BASE_ID + _curLevel);
    WeaponManager::EquipMainWeapon(TECHNIQUE_WEAPON_BASE_ID + _curLevel);
    SetCurLevelWeaponTechIcon();
}

void AbilityListElement::SetCurLevelWeaponTechIcon() {
    if (_def_Contents && IsWhole())
        IMG_Icon->SetSprite(LoadIcon(fmt::format("{0}_{1}", _def_Contents->IconName, _curLevel)));
}

void AbilityListElement::OnButtonEvent(Button* button) {
    // Other buttons, BTN_ReqCond among them, do nothing here.
    if (button == BTN_LevelUp)
        TryLevelUp();
}

} // namespace Tavrel::ArcadeWorld::Battle::UI
