/*
 * Implements the small parts of a card: frame, picture, level badge and copy gauge. Each setter
 * makes its part visible before filling it, so a part hidden earlier comes back by being given
 * content. The widgets are looked up one at a time, and a missing one skips only its own step. The
 * gauge turns a card's status and next upgrade row into a fill, a label and a mark.
 */
#include "progression/cards/card_fragments.h"

#include "common/so_config_data.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "statics/records/weapon_data.h"
#include "statics/statics_helper.h"
#include "ui_kit/progress/progress_view.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

#include <fmt/format.h>

namespace Tavrel::UI {

using Halvora::Statics::StaticsHelper;
using Halvora::Statics::WeaponData;

namespace {

// Halves the three colour channels and keeps full opacity, so the picture darkens without turning
// transparent.
constexpr Color SILHOUETTE_TINT{0.5F, 0.5F, 0.5F, 1};
constexpr std::string_view PATH_WEAPON_CATEGORY_ICON = "ArcadeWorld/Weapon/Textures/Category/";

} // namespace

DEFINE_COMPONENT(CardFragment)
DEFINE_COMPONENT(UIFrag_RarityFrame_Base, IMG_Frame)
DEFINE_COMPONENT(UIFrag_RarityFrame)
DEFINE_COMPONENT(UIFrag_ItemIcon_Base, IMG_Icon)
DEFINE_COMPONENT(UIFrag_ItemIcon)
DEFINE_COMPONENT(UIFrag_Level_Base, TMP_Level)
DEFINE_COMPONENT(UIFrag_Level)
DEFINE_COMPONENT(UIFrag_CountGauge, _progressView, GO_Upgradable)
DEFINE_COMPONENT(UIFrag_EquipIcon_Base, IMG_TextBG, TMP_Equipped)
DEFINE_COMPONENT(UIFrag_EquipIcon)
DEFINE_COMPONENT(UIFrag_UnknownMark)

void UIFrag_RarityFrame::SetFrame(E_Rarity rarity) {
    SetVisible(true);
    if (Image* frame = Linked(IMG_Frame, "IMG_Frame"))
        frame->SetSprite(WorldManager::SO_Config().RarityFrame(rarity));
}

void UIFrag_ItemIcon::SetIcon(const Asset<Sprite>& sprite) {
    SetVisible(true);
    if (Image* icon = Linked(IMG_Icon, "IMG_Icon"))
        icon->SetSprite(sprite);
}

// Resources and weapons find their sprites in different ways, but both end in the overload above.
void UIFrag_ItemIcon::SetIcon(E_ItemType itemType, int id) {
    SetVisible(true);
    if (itemType == E_ItemType::StackableItem)
        return SetIcon(StackableItemHelper::GetItemIcon(static_cast<E_StackableItemType>(id)));
    const WeaponData* weapon = itemType == E_ItemType::Weapon ? StaticsHelper::GetWeaponData(id) : nullptr;
    // The fragment is already visible by now, so an unsupported type or a missing weapon shows the
    // earlier picture.
    if (!weapon)
        return;
    if (const Asset<Sprite> icon = Cards::LoadCardIcon(std::string(PATH_WEAPON_CATEGORY_ICON) + weapon->IconSprite))
        SetIcon(icon);
}

void UIFrag_ItemIcon::SetIsSilhouette(bool isSilhouette) {
    // Stored before the image is looked up, so IsSilhouette reports the request even when there is
    // no image to tint.
    _isSilhouette = isSilhouette;
    if (Image* icon = Linked(IMG_Icon, "IMG_Icon"))
        icon->SetColor(isSilhouette ? SILHOUETTE_TINT : COLOR_WHITE);
}

void UIFrag_Level::SetLevel(int level) {
    SetVisible(true);
    if (Text* label = Linked(TMP_Level, "TMP_Level"))
        label->SetText(fmt::format("Lv. {0}", level));
}

float UIFrag_CountGauge::FillOf(int curAmount, int maxAmount) {
    // 3 of 4 gives 0.75, and 5 of 4 is clamped to 1. A maximum of zero or less counts as full,
    // which also avoids dividing by zero.
    return maxAmount > 0 ? Clamp01(static_cast<float>(curAmount) / static_cast<float>(maxAmount)) : 1;
}

void UIFrag_CountGauge::SetProgress(int curAmount, int maxAmount) {
    // Only the bar is clamped: at 5 of 4 the label still reads "5/4" and the mark is on. At
    // exactly 4 of 4 the mark is on too.
    Draw(FillOf(curAmount, maxAmount), fmt::format("{0}/{1}", curAmount, maxAmount), curAmount >= maxAmount);
}

void UIFrag_CountGauge::SetProgress(const Card& card) {
    // Ownership is tested first, because a card without a status has no next upgrade either and
    // would otherwise be labelled "MAX". An owned card without a next row gets a full bar and no
    // mark, as there is nothing left to upgrade.
    if (!card.status)
        HideFrame();
    else if (const auto* upgrade = card.NextUpgrade())
        SetProgress(card.status->Count, upgrade->Exp);
    else
        Draw(1, TEXT_AT_MAXIMUM, false);
}

void UIFrag_CountGauge::Draw(float fill, std::string_view label, bool isUpgradable) {
    SetVisible(true);
    if (ProgressView* gauge = Linked(_progressView, "_progressView")) {
        gauge->SetProgress(fill);
        gauge->SetText(label);
    }
    if (GameObject* mark = Linked(GO_Upgradable, "GO_Upgradable"))
        mark->SetActive(isUpgradable);
}

} // namespace Tavrel::UI
