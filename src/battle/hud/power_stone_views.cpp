/*
 * Shows each power stone as won or missing, as UserDataManager reports it. Both panels pass their
 * list to ShowStones, which asks about each stone and calls Enable or Disable on its element. The
 * element then switches its images and the colour of its name. StoneImgItem offers the same pair
 * of calls but swaps a single sprite, and the panels here do not use it.
 */
#include "battle/hud/power_stone_views.h"

#include "common/account/user_data_manager.h"
#include "common/extensions/colors.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tavrel::ArcadeWorld::Battle::UI {

namespace {

constexpr std::string_view MISSING_NAME_COLOR = "8883B1";

void ShowStones(const std::vector<Ref<LegendaryMonsterElement>>& elements) {
    // The position in the list is the stone's number, so reordering the elements would show the
    // wrong stones as won.
    for (int stone = 0; stone < std::ssize(elements); ++stone) {
        LegendaryMonsterElement* element = elements[stone];
        // An empty slot is passed over but still counts: with slot 1 empty, slot 2 still stands
        // for stone 2.
        if (!element)
            continue;
        if (UserDataManager::IsPowerStoneAcquired(stone))
            element->Enable();
        else
            element->Disable();
    }
}

} // namespace

DEFINE_COMPONENT(LegendaryMonsterElement_Base, IMG_Face_Off, IMG_Face_On, IMG_Check, TMP_Name)
DEFINE_COMPONENT(LegendaryMonsterElement)
DEFINE_COMPONENT(MagicStoneView, _legendaryMonsterItemList)
DEFINE_COMPONENT(LegendaryMonsterView, _stoneItemList)
DEFINE_COMPONENT(StoneImgItem_Base, IMG_Stone)
DEFINE_COMPONENT(StoneImgItem, _stoneImg, _disableImg)

void LegendaryMonsterElement::ShowAcquired(bool acquired) {
    if (!IsWhole())
        return;
    // Both faces are set on every call, so an element can go from won to missing and back.
    IMG_Face_Off->SetObjectActive(!acquired);
    IMG_Face_On->SetObjectActive(acquired);
    IMG_Check->SetObjectActive(acquired);
    TMP_Name->SetColor(acquired ? COLOR_WHITE : Common::Exrensions::ParseColor_Hex(MISSING_NAME_COLOR));
}

void LegendaryMonsterElement::Validate() const {
    ReportMissingParts({"IMG_Face_Off", "IMG_Face_On", "IMG_Check", "TMP_Name"});
}

void MagicStoneView::RefreshUI() {
    ShowStones(_legendaryMonsterItemList);
}

void LegendaryMonsterView::RefreshUI() {
    ShowStones(_stoneItemList);
}

void StoneImgItem::Enable() {
    if (!IsWhole())
        return;
    IMG_Stone->SetSprite(_stoneImg);
}

void StoneImgItem::Disable() {
    if (!IsWhole())
        return;
    IMG_Stone->SetSprite(_disableImg);
}

void StoneImgItem::Validate() const {
    ReportMissingParts({"IMG_Stone"});
    // Both sprites are needed, as either look may be asked for.
    if (!_stoneImg || !_disableImg)
        ReportProblem("has no sprite in _stoneImg or _disableImg");
}

} // namespace Tavrel::ArcadeWorld::Battle::UI
