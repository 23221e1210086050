/*
 * Adds a list of drops to the unit HUD and thins the lists out in a crowd. HUDs showing drops
 * enter themselves in one static list, and each LateUpdate records where its HUD lies and compares
 * that with the records of the others. A HUD must leave the list before it dies, since the list
 * holds plain pointers.
 */
#include "characters/hud/enemy_hud_canvas.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "progression/hud/stackable_item_list_view.h"

#include <algorithm>

namespace Tavrel::ArcadeWorld::CharacterHUD {

DEFINE_COMPONENT(EnemyHUDCanvas, _dropItemList)

void EnemyHUDCanvas::SetDropList(const std::vector<std::pair<E_StackableItemType, int>>& dropList) {
    if (_dropItemList)
        _dropItemList->Init(&dropList);
}

void EnemyHUDCanvas::ShowDropItemList() {
    if (!_dropItemList)
        return;
    _dropItemList->Show();
    SetEnabled(true);
    // The bar can be shown again while it is still up, so the HUD is entered only if it is not
    // there yet.
    if (std::ranges::find(_showingDrops, this) == _showingDrops.end())
        _showingDrops.push_back(this);
}

void EnemyHUDCanvas::HideDropItemList() {
    if (_dropItemList)
        _dropItemList->Hide();
}

bool EnemyHUDCanvas::IsShow() const {
    return CharacterHUDBase::IsShow() || (_dropItemList && _dropItemList->IsObjectActive());
}

void EnemyHUDCanvas::CollectShown(ShownParts& parts) const {
    CharacterHUDBase::CollectShown(parts);
    if (_dropItemList)
        AddShown(parts, _dropItemList->GetGameObject());
}

void EnemyHUDCanvas::LateUpdate() {
    // The base goes first: it settles the position and cover fade that are read below, and may
    // disable the component, which the next line checks.
    CharacterHUDBase::LateUpdate();
    if (IsEnabled() && _dropItemList && _dropItemList->IsObjectActive())
        FadeDropsBehindOthers();
    else
        LeaveCrowd();
}

void EnemyHUDCanvas::LeaveCrowd() {
    std::erase(_showingDrops, this);
    _shownFrame = -1;
}

void EnemyHUDCanvas::FadeDropsBehindOthers() {
    if (!_dropsFade)
        _dropsFade = _dropItemList->GetComponent<CanvasGroup>();
    // A HUD hidden under a widget records nothing, so it makes no other HUD's drops fade.
    _shown = IsCovered() ? std::nullopt : ShownRect();
    _barBottom = BarRect().min.y;
    _shownFrame = Time::FrameCount();
    if (!_dropsFade)
        return;
    const Rect drops = RectTransform::Of(_dropItemList->GetGameObject()).WorldRect();
    const bool behind = !StaysInSight() && std::ranges::any_of(_showingDrops, [&](const EnemyHUDCanvas* other) {
        // The others may update before or after this one, so a record from the previous frame
        // counts too: in frame 120, one from 119 is used and one from 118 is not.
        return other != this && other->_shown && other->_shownFrame >= _shownFrame - 1 &&
               other->_barBottom < _barBottom && other->_shown->Overlaps(drops);
    });
    _dropsFade->SetAlpha(behind ? 0.0F : 1.0F);
}

} // namespace Tavrel::ArcadeWorld::CharacterHUD
