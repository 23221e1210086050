/*
 * Sells weapon draws for soul stones. A refresh writes the count and price on both offers and
 * works out which of them the player can afford. A click on an offer refreshes again, takes the
 * payment, draws the weapons, hands them to the result toast and refreshes once more. Closing ends
 * the smithy's sell mode when a smithy was given to Show.
 */
#include "progression/weapons/weapon_gacha_ui.h"

#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/weapons/gacha_result_toast_view.h"
#include "progression/weapons/weapon_manager.h"
#include "world/buildings/smithy.h"
#include "world/items/stackable_item_helper.h"

#include <fmt/format.h>

namespace Tavrel::ForWeapon {
namespace {

constexpr E_StackableItemType CURRENCY = E_StackableItemType::Stackable_SoulStone2;

// Each offer is judged alone: with 3 stones the single draw for 1 is lit while the five draws for
// 5 are dark.
void Offer(BTN_Gacha_Get& button, int times, int cost) {
    button.SetData(times, CURRENCY, cost);
    button.SetPurchasable(Price{CURRENCY, cost}.IsAffordable());
}

} // namespace

DEFINE_COMPONENT(BTN_Gacha_Get_Base, IMG_Frame_Off, IMG_Frame_On, IMG_Icon, TMP_Random, TMP_Price)
DEFINE_COMPONENT(BTN_Gacha_Get)
DEFINE_COMPONENT(WeaponGachaUI_Base, BTN_BgBlack, BTN_Close)
DEFINE_COMPONENT(WeaponGachaUI, _gacha_10, _gacha_Many, _gachaResultToastView)

void BTN_Gacha_Get::Validate() const {
    ReportMissingParts({"IMG_Frame_Off", "IMG_Frame_On", "IMG_Icon", "TMP_Random", "TMP_Price"});
}

void BTN_Gacha_Get::SetData(int gachaCount, E_StackableItemType itemType, int costAmount) {
    if (!IsWhole())
        return;
    TMP_Random->SetText(fmt::format("Random X{0}", gachaCount));
    TMP_Price->SetText(std::to_string(costAmount));
    IMG_Icon->SetSprite(StackableItemHelper::GetItemIcon(itemType));
}

void BTN_Gacha_Get::SetPurchasable(bool purchasable) {
    // Stored before the widget check, so TryBuy reads the right flag even when the face cannot be
    // drawn.
    _purchasable = purchasable;
    if (!IsWhole())
        return;
    IMG_Frame_On->SetObjectActive(purchasable);
    IMG_Frame_Off->SetObjectActive(!purchasable);
}

void WeaponGachaUI::Validate() const {
    ReportMissingParts({"_gacha_10", "_gacha_Many", "_gachaResultToastView"});
}

void WeaponGachaUI::Show(Smithy* smity, Callback onClose) {
    Open(std::move(onClose));
    // Results of an earlier visit must not greet the player on reopening.
    if (_gachaResultToastView)
        _gachaResultToastView->Hide();
    _smithy = smity;
    RefreshUI();
}

void WeaponGachaUI::Hide() {
    Close();
    _smithy = nullptr;
}

void WeaponGachaUI::RefreshUI() {
    if (!IsWhole())
        return;
    Offer(*_gacha_10, GACHA_10_COUNT, COST_FOR_GACHA_10);
    Offer(*_gacha_Many, GACHA_MANY_COUNT, COST_FOR_GACHA_MANY);
}

void WeaponGachaUI::OnButtonEvent(Button* button) {
    // Clicks arrive as the Button that shares an object with the offer, so that Button is what
    // gets compared. An unlinked offer matches nothing.
    const auto isOffer = [button](const Ref<BTN_Gacha_Get>& offer) {
        return offer && button == offer->GetComponent<Button>();
    };
    if (isOffer(_gacha_10)) {
        TryBuy(*_gacha_10, GACHA_10_COUNT, COST_FOR_GACHA_10);
    } else if (isOffer(_gacha_Many)) {
        TryBuy(*_gacha_Many, GACHA_MANY_COUNT, COST_FOR_GACHA_MANY);
    } else if (Closes(button, BTN_Close, BTN_BgBlack)) {
        // Must come before Hide, which clears the smithy.
        if (_smithy)
            _smithy->EndSellMode();
        Hide();
    }
}

void WeaponGachaUI::TryBuy(const BTN_Gacha_Get& offer, int times, int cost) {
    // The balance may have changed since the offers were last drawn, so the flag is renewed before
    // it is read. Weapons are drawn only once TryPay has succeeded.
    RefreshUI();
    if (offer.Purchasable() && Price{CURRENCY, cost}.TryPay())
        DoGacha(times);
}

void WeaponGachaUI::DoGacha(int times) {
    SoundManager::PlaySfx("UI_GachaGet_Good");
    const auto drawn = WeaponManager::GetRandomWeapon_Many(times, E_Rarity::NONE, E_Rarity::NONE);
    if (_gachaResultToastView)
        _gachaResultToastView->Show(drawn);
    // The payment lowered the balance, so an offer may no longer be affordable.
    RefreshUI();
}

} // namespace Tavrel::ForWeapon
