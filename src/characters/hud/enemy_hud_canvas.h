#pragma once

#include "characters/hud/character_hud_base.h"
#include "statics/enums/stackable_item_type.h"

#include <utility>
#include <vector>

namespace Tavrel::UI {
class StackableItemListView;
}

namespace Tavrel::ArcadeWorld::CharacterHUD {

// A wild monster's HUD, which shows what it drops for as long as it shows its HP bar.
class EnemyHUDCanvas final : public CharacterHUDBase {
    DECLARE_COMPONENT(EnemyHUDCanvas, CharacterHUDBase)

public:
    void SetDropList(const std::vector<std::pair<E_StackableItemType, int>>& dropList);
    void ShowDropItemList();
    void HideDropItemList();
    bool IsShow() const override;

protected:
    std::optional<Rect> ShownRect() const override;

private:
    void _ShowHPBar() override { ShowDropItemList(); }
    void _HideHPBar() override { HideDropItemList(); }

    Ref<Tavrel::UI::StackableItemListView> _dropItemList;
};

} // namespace Tavrel::ArcadeWorld::CharacterHUD

namespace Tavrel {
using ArcadeWorld::CharacterHUD::EnemyHUDCanvas;
} // namespace Tavrel
