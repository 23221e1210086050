#pragma once

#include "engine/core/color.h"
#include "progression/cards/card_fragments.h"
#include "progression/cards/closable_view.h"

#include <optional>

namespace Tavrel::Cards {

using Quindle::Common::UI::ProgressView;

// The popup that shows one card large, and offers to equip it, take it off or level it up.
class CardDetailView : public ClosableView {
    DECLARE_COMPONENT(CardDetailView, ClosableView)

public:
    Ref<Button> BTN_BgBlack, BTN_Close, BTN_Equip, BTN_UnEquip, BTN_Upgrade;
    Ref<Image> IMG_Rarity, IMG_Upgrade_Cost, IMG_Upgrade_Off;
    Ref<Text> TMP_Name, TMP_Num, TMP_DamageValue, TMP_DamageAdd, TMP_Upgrade_Cost;
    Ref<Text> TMP_Equip, TMP_UnEquip, TMP_LEVELUP;

    void Validate() const override;
    void Hide();
    virtual void RefreshUI() = 0;

    void OnButtonEvent(Button* button) override;

protected:
    virtual void ChooseSlot() = 0;
    virtual void Unequip() = 0;
    virtual bool TryUpgrade() = 0;

    void Present(Callback onClose);
    // False when the picture or a widget is missing.
    bool DrawPortrait(const Card& card);
    void DrawOwned(const Card& card);

    Ref<UIFrag_ItemIcon> _ItemIcon;
    Ref<ProgressView> _progressView;

private:
    void DrawUpgrade(const Card& card);

    Ref<UIFrag_RarityFrame> _rarityFrame;
    // Plays each time that it is activated.
    Ref<GameObject> _levelUpEffect;
    // The card count's own colour, which turns red while cards are short.
    std::optional<Engine::Color> _countColor;
};

} // namespace Tavrel::Cards
