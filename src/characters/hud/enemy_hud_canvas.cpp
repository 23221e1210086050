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

Rect EnemyHUDCanvas::ShownRect() const {
    const Rect shown = CharacterHUDBase::ShownRect();
    return _dropItemList && _dropItemList->GetGameObject().IsActiveInHierarchy()
               ? shown.Union(RectTransform::Of(_dropItemList->GetGameObject()).WorldRect())
               : shown;
}

} // namespace Tavrel::ArcadeWorld::CharacterHUD
