/*
 * Pages through a list of rewards, granting nothing itself. Show opens the view on the chest page
 * and keeps the list; a tap on the background takes the front entry and passes it to ShowReward,
 * which clears the pages and picks one by item type. Once the list is empty, the next tap closes
 * the view. The weapon and ally pages both end in DescribeCard, which fills their labels and the
 * one gauge they share.
 */
#include "progression/chests/chest_reward_view.h"

#include "common/so_config_data.h"
#include "common/sound/sound_manager.h"
#include "engine/core/enum_names.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/allies/ally_form.h"
#include "progression/chests/chest_icon.h"
#include "progression/weapons/weapon_form.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

#include <fmt/format.h>

namespace Tavrel::Chest {
namespace {

// Does not hide the page shown before, so HidePages must have run first. An amount of 3 reads
// "x3".
void ShowPage(GameObject& page, Text& amountLabel, int amount) {
    page.SetActive(true);
    amountLabel.SetText(fmt::format("x{0}", amount));
    SoundManager::PlaySfx("UI_GachaGet_Good");
}

} // namespace

DEFINE_COMPONENT(ChestRewardView_Base, BTN_BgBlack, GO_Frame_ChestReady, GO_Frame_Item, GO_Frame_Weapon, GO_Frame_Ally,
                 IMG_Icon_Chest, IMG_Frame_Item, IMG_Icon_Item, IMG_CostIcon_Item, TMP_Title, TMP_Type_Item,
                 TMP_Title_Item, TMP_CostAmount_Item, TMP_Type_Weapon, TMP_Title_Weapon, TMP_Grade_Weapon,
                 TMP_CostAmount_Weapon, TMP_Type_Ally, TMP_Title_Ally, TMP_Grade_Ally, TMP_CostAmount_Ally)
DEFINE_COMPONENT(ChestRewardView, _weaponForm, _allyForm, _countGuage)

void ChestRewardView::Validate() const {
    ReportMissingParts({"GO_Frame_ChestReady", "GO_Frame_Item", "GO_Frame_Weapon", "GO_Frame_Ally", "IMG_Icon_Chest",
                        "IMG_Icon_Item", "IMG_CostIcon_Item", "TMP_CostAmount_Item", "TMP_CostAmount_Weapon",
                        "TMP_Title_Weapon", "TMP_Grade_Weapon", "TMP_CostAmount_Ally", "TMP_Title_Ally",
                        "TMP_Grade_Ally", "_weaponForm", "_allyForm", "_countGuage"});
}

void ChestRewardView::Show(int chestID, const std::vector<ItemFormFillInfo>& fillInfoList, Callback onClose) {
    if (!IsWhole())
        return;
    Open(std::move(onClose));
    // A copy, since taps remove entries from it long after the caller's list may be gone.
    _remainFillInfoList = fillInfoList;
    HidePages();
    GO_Frame_ChestReady->SetActive(true);
    ShowChestIcon(*IMG_Icon_Chest, chestID);
    SoundManager::PlaySfx("UI_Purchase");
}

void ChestRewardView::Hide() {
    // A view that is already hidden is not closed a second time.
    if (!IsObjectActive())
        return;
    _remainFillInfoList.clear();
    Close();
}

void ChestRewardView::OnButtonEvent(Button* button) {
    if (button != BTN_BgBlack)
        return;
    if (_remainFillInfoList.empty())
        return Hide();
    // Copied before the erase, which would leave a reference to the front entry invalid. Two
    // rewards take three taps: two to show them and one to close.
    const ItemFormFillInfo reward = _remainFillInfoList.front();
    _remainFillInfoList.erase(_remainFillInfoList.begin());
    ShowReward(reward);
}

void ChestRewardView::HidePages() {
    for (GameObject* page : {GO_Frame_ChestReady, GO_Frame_Item, GO_Frame_Weapon, GO_Frame_Ally})
        page->SetActive(false);
    // The gauge is hidden apart from the pages. ShowItem never touches it, so the progress of an
    // earlier card would otherwise stay beside an item.
    _countGuage->HideFrame();
}

void ChestRewardView::ShowReward(const ItemFormFillInfo& reward) {
    HidePages();
    // The rarity variants share the page of their plain type.
    if (reward.Type == E_ItemType::StackableItem)
        ShowItem(reward);
    else if (reward.Type == E_ItemType::Weapon || reward.Type == E_ItemType::Weapon_Rarity)
        ShowWeapon(reward);
    else if (reward.Type == E_ItemType::Ally || reward.Type == E_ItemType::Ally_Rarity)
        ShowAlly(reward);
}

void ChestRewardView::ShowItem(const ItemFormFillInfo& reward) {
    ShowPage(*GO_Frame_Item, *TMP_CostAmount_Item, reward.Amount);
    // For a stackable item the id is the value of its enum, and one sprite serves both icons.
    const Asset<Sprite> icon = StackableItemHelper::GetItemIcon(static_cast<E_StackableItemType>(reward.Id));
    IMG_Icon_Item->SetSprite(icon);
    IMG_CostIcon_Item->SetSprite(icon);
}

void ChestRewardView::ShowWeapon(const ItemFormFillInfo& reward) {
    using ForWeapon::WeaponKind;
    // Looked up before ShowPage, so an unknown id neither opens a page nor plays the sound.
    const auto* weapon = WeaponKind::LookUp(reward.Id);
    if (!weapon)
        return;
    ShowPage(*GO_Frame_Weapon, *TMP_CostAmount_Weapon, reward.Amount);
    _weaponForm->SetForm(reward);
    // What Owned returns lives until the end of this statement, so the raw pointer stays valid
    // while Describe uses it.
    DescribeCard(WeaponKind::Describe(*weapon, WeaponKind::Owned(reward.Id).get()), *TMP_Title_Weapon,
                 *TMP_Grade_Weapon);
}

void ChestRewardView::ShowAlly(const ItemFormFillInfo& reward) {
    using ForAlly::AllyKind;
    const auto* ally = AllyKind::LookUp(reward.Id);
    if (!ally)
        return;
    ShowPage(*GO_Frame_Ally, *TMP_CostAmount_Ally, reward.Amount);
    _allyForm->SetForm(reward);
    DescribeCard(AllyKind::Describe(*ally, AllyKind::Owned(reward.Id).get()), *TMP_Title_Ally, *TMP_Grade_Ally);
}

// Weapons and allies are both described as a Card, so one method serves the two pages.
void ChestRewardView::DescribeCard(const Card& card, Text& title, Text& grade) {
    title.SetText(card.name);
    grade.SetText(EnumName(card.rarity));
    grade.SetColor(WorldManager::SO_Config().GetColorByRarity(card.rarity));
    _countGuage->SetProgress(card);
}

} // namespace Tavrel::Chest
