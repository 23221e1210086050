#include "characters/hud/enemy_hud_canvas.h"

#include "engine/scene/define_component.h"
#include "engine/ui/rect_transform.h"
#include "progression/hud/stackable_item_list_view.h"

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
}

void EnemyHUDCanvas::HideDropItemList() {
    if (_dropItemList)
        _dropItemList->Hide();
}

bool EnemyHUDCanvas::IsShow() const {
    return CharacterHUDBase::IsShow() || (_dropItemList && _dropItemList->IsObjectActive());
}

std::optional<Rect> EnemyHUDCanvas::ShownRect() const {
    std::optional<Rect> shown = CharacterHUDBase::ShownRect();
    if (_dropItemList)
        AddShown(shown, _dropItemList->GetGameObject());
    return shown;
}

} // namespace Tavrel::ArcadeWorld::CharacterHUD
