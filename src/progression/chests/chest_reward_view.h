#pragma once

#include "progression/cards/card_fragments.h"
#include "progression/cards/closable_view.h"
#include "statics/item_form_fill_info.h"

namespace Tavrel::ForAlly {
class AllyForm;
}
namespace Tavrel::ForWeapon {
class WeaponForm;
}

namespace Tavrel::Chest {

class ChestRewardView_Base : public ClosableView {
    DECLARE_COMPONENT(ChestRewardView_Base, ClosableView)

public:
    Ref<Button> BTN_BgBlack;
    Ref<GameObject> GO_Frame_ChestReady, GO_Frame_Item, GO_Frame_Weapon, GO_Frame_Ally;
    Ref<Image> IMG_Icon_Chest, IMG_Frame_Item, IMG_Icon_Item, IMG_CostIcon_Item;
    Ref<Text> TMP_Title, TMP_Type_Item, TMP_Title_Item, TMP_CostAmount_Item;
    Ref<Text> TMP_Type_Weapon, TMP_Title_Weapon, TMP_Grade_Weapon, TMP_CostAmount_Weapon;
    Ref<Text> TMP_Type_Ally, TMP_Title_Ally, TMP_Grade_Ally, TMP_CostAmount_Ally;
};

// Shows an opened chest and then its rewards, one for each tap. They have all been granted before it opens.
class ChestRewardView final : public ChestRewardView_Base {
    DECLARE_COMPONENT(ChestRewardView, ChestRewardView_Base)

public:
    void Validate() const override;
    // Shows nothing when a widget is missing; the rewards are granted already.
    void Show(int chestID, const std::vector<ItemFormFillInfo>& fillInfoList, Callback onClose = {});
    void Hide();

    void OnButtonEvent(Button* button) override;

private:
    void HidePages();
    void ShowReward(const ItemFormFillInfo& reward);
    void ShowItem(const ItemFormFillInfo& reward);
    void ShowWeapon(const ItemFormFillInfo& reward);
    void ShowAlly(const ItemFormFillInfo& reward);
    void DescribeCard(const Card& card, Text& title, Text& grade);

    Ref<ForWeapon::WeaponForm> _weaponForm;
    Ref<ForAlly::AllyForm> _allyForm;
    Ref<UIFrag_CountGauge> _countGuage;

    std::vector<ItemFormFillInfo> _remainFillInfoList;
};

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestRewardView;
} // namespace Tavrel
