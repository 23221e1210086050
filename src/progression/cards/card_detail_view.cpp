/*
 * Runs the popup for one card, from opening it to drawing it and acting on its buttons. Present
 * opens it and calls the derived class's RefreshUI, which can use DrawPortrait and DrawOwned to
 * fill the widgets. Equipping and unequipping are left to the derived class and close the popup,
 * while an upgrade keeps it open and redraws it. DrawUpgrade decides between the price, the
 * shortage message and the maximum state.
 */
#include "progression/cards/card_detail_view.h"

#include "common/so_config_data.h"
#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/cards/price.h"
#include "ui_kit/progress/progress_view.h"
#include "world/world_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tavrel::Cards {

using Halvora::Statics::UpgradeData;

DEFINE_COMPONENT(CardDetailView, BTN_BgBlack, BTN_Close, BTN_Equip, BTN_UnEquip, BTN_Upgrade, IMG_Rarity,
                 IMG_Upgrade_Cost, IMG_Upgrade_Off, TMP_Name, TMP_Num, TMP_DamageValue, TMP_DamageAdd, TMP_Upgrade_Cost,
                 TMP_Equip, TMP_UnEquip, TMP_LEVELUP, _rarityFrame, _ItemIcon, _progressView, _levelUpEffect)

void CardDetailView::Validate() const {
    ReportMissingParts({"BTN_Equip", "BTN_UnEquip", "BTN_Upgrade", "IMG_Upgrade_Cost", "IMG_Upgrade_Off",
                        "TMP_Upgrade_Cost", "_levelUpEffect", "IMG_Rarity", "TMP_Name", "TMP_Num", "TMP_DamageValue",
                        "TMP_DamageAdd", "_ItemIcon", "_progressView", "_rarityFrame"});
}

void CardDetailView::Present(Callback onClose) {
    // Switched off before opening, so an effect left active by an earlier upgrade does not show
    // for the next card.
    if (_levelUpEffect)
        _levelUpEffect->SetActive(false);
    Open(std::move(onClose));
    RefreshUI();
    SoundManager::PlaySfx("UI_Open");
}

void CardDetailView::Hide() {
    Close();
    SoundManager::PlaySfx("UI_Close");
}

void CardDetailView::OnButtonEvent(Button* button) {
    if (button == BTN_Upgrade) {
        const bool isUpgraded = TryUpgrade();
        if (_levelUpEffect) {
            // The effect plays on activation, so it is turned off first to let a second upgrade in
            // a row play it again. A failed upgrade leaves it off.
            _levelUpEffect->SetActive(false);
            _levelUpEffect->SetActive(isUpgraded);
        }
        // Redraws after a failed attempt as well.
        RefreshUI();
    } else if (button == BTN_Equip) {
        ChooseSlot();
        Hide();
    } else if (button == BTN_UnEquip) {
        Unequip();
        Hide();
    } else if (button == BTN_Close || button == BTN_BgBlack) {
        Hide();
    }
}

bool CardDetailView::DrawPortrait(const Card& card) {
    // Guards the widgets used below without a check of their own.
    if (!IsWhole())
        return false;
    _rarityFrame->SetFrame(card.rarity);
    IMG_Rarity->SetSprite(WorldManager::SO_Config().RarityIcon(card.rarity));
    const Asset<Sprite> icon = LoadCardIcon(card.iconPath);
    if (icon)
        _ItemIcon->SetIcon(icon);
    // When only the picture is missing, the frame and rarity icon are already drawn and the
    // previous picture stays.
    return icon != nullptr;
}

void CardDetailView::DrawOwned(const Card& card) {
    TMP_Name->SetText(card.name);
    // The status is read unchecked from here on, so call this only for an owned card, with the
    // widgets in place.
    _progressView->SetText(fmt::format("LEVEL. {0}", card.status->Level));
    TMP_DamageValue->SetText(std::to_string(card.status->GetFinalAttackDamage(card.damage, card.damageGrowth)));
    TMP_DamageAdd->SetText(fmt::format("+{0}", card.damageGrowth));
    BTN_Equip->SetObjectActive(!card.isEquipped);
    BTN_UnEquip->SetObjectActive(card.isEquipped);
    // Comes after the damage texts, because at the maximum level it clears the "+" text set above.
    DrawUpgrade(card);
}

void CardDetailView::DrawUpgrade(const Card& card) {
    const UpgradeData* upgrade = card.NextUpgrade();
    bool canUpgrade = false;
    bool showsPrice = upgrade != nullptr;
    // Taken once, before this method first turns the text red. Reading it on a later draw could
    // capture the red as the normal colour.
    if (!_countColor)
        _countColor = TMP_Num->GetColor();
    TMP_Num->SetColor(*_countColor);
    if (upgrade) {
        const Price price{upgrade->RequireType_Enum, upgrade->RequireCost};
        // With 7 of 10 copies, 3 are missing and the button is off whatever the price. With 12 of
        // 10 the difference is clamped to 0, so spare copies do not count as a shortage.
        const int missingCards = std::max(upgrade->Exp - card.status->Count, 0);
        canUpgrade = price.IsAffordable() && missingCards == 0;
        price.Show(*IMG_Upgrade_Cost, *TMP_Upgrade_Cost);
        // The cards are what a player cannot buy, so when they are short the button says so in place of the price.
        if (missingCards > 0) {
            showsPrice = false;
            // Written after price.Show, so that this message and its colour replace what that call
            // put in the label.
            TMP_Upgrade_Cost->SetText(
                fmt::format("<size=20>Needs {0} more card{1}</size>", missingCards, missingCards == 1 ? "" : "s"));
            TMP_Upgrade_Cost->SetColor(COLOR_WHITE);
            TMP_Num->SetColor(WorldManager::SO_Config().Color_RedError);
        }
        _progressView->SetProgress(UIFrag_CountGauge::FillOf(card.status->Count, upgrade->Exp));
        TMP_Num->SetText(fmt::format("{0}/{1}", card.status->Count, upgrade->Exp));
    } else {
        // No further upgrade row means the maximum: a full bar, "MAX" and no damage gain to
        // promise.
        _progressView->SetProgress(1);
        TMP_Num->SetText(UIFrag_CountGauge::TEXT_AT_MAXIMUM);
        TMP_DamageAdd->SetText("");
    }
    IMG_Upgrade_Cost->SetObjectActive(showsPrice);
    // The label stays visible during a shortage to carry the message, although the price icon is
    // hidden.
    TMP_Upgrade_Cost->SetObjectActive(upgrade != nullptr);
    BTN_Upgrade->SetObjectActive(canUpgrade);
    IMG_Upgrade_Off->SetObjectActive(!canUpgrade);
}

} // namespace Tavrel::Cards
