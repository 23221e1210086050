/*
 * Draws the face shared by cards and slot tiles, then what each adds: a copy gauge and equipped
 * badge, or an upgrade mark. DrawFace reports whether the face was completed, and both Draw
 * methods go on only if it was.
 */
#include "progression/cards/card_form.h"

#include "engine/scene/define_component.h"

namespace Tavrel::Cards {

DEFINE_COMPONENT(CardFace, _rarityFrame, _itemIcon, _levelView)
DEFINE_COMPONENT(CardForm, _equipIcon, _countGauge)
DEFINE_COMPONENT(SlotTile, _slotIndex, GO_Upgradable)

bool CardFace::DrawFace(const Card& card) {
    if (!IsWhole())
        return false;
    _rarityFrame->SetFrame(card.rarity);
    const Asset<Sprite> icon = LoadCardIcon(card.iconPath);
    // Stops with the frame already changed, while the icon and level keep what they showed before.
    if (!icon)
        return false;
    _itemIcon->SetIcon(icon);
    if (card.status)
        _levelView->SetLevel(card.status->Level);
    else
        _levelView->HideFrame();
    return true;
}

void CardFace::HideFace() {
    if (!IsWhole())
        return;
    _rarityFrame->HideFrame();
    _itemIcon->HideFrame();
    _levelView->HideFrame();
}

void CardFace::Validate() const {
    if (!_rarityFrame || !_itemIcon || !_levelView)
        ReportProblem("it needs a frame, an icon and a level badge");
}

void CardForm::Draw(const Card& card) {
    // An incomplete face also leaves the gauge and the badge untouched.
    if (!DrawFace(card))
        return;
    if (auto* gauge = Linked(_countGauge, "_countGauge"))
        gauge->SetProgress(card);
    SetIsEquipped(card.isEquipped);
}

void CardForm::ClearForm() {
    HideFace();
    if (auto* gauge = Linked(_countGauge, "_countGauge"))
        gauge->HideFrame();
    SetIsEquipped(false);
}

void SlotTile::Draw(const Card& card) {
    // The mark depends on copies alone, so it can show while the upgrade's price is out of reach.
    if (DrawFace(card) && GO_Upgradable)
        GO_Upgradable->SetActive(card.HasCardsForUpgrade());
}

void SlotTile::ClearForm() {
    HideFace();
    if (GO_Upgradable)
        GO_Upgradable->SetActive(false);
}

} // namespace Tavrel::Cards
