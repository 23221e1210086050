#pragma once

#include "characters/hud/character_hud_base.h"
#include "statics/enums/stackable_item_type.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class CanvasGroup;
}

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
    void LateUpdate() override;
    void OnDisable() override { LeaveCrowd(); }
    void OnDestroy() override { LeaveCrowd(); }

protected:
    void CollectShown(ShownParts& parts) const override;

private:
    void _ShowHPBar() override { ShowDropItemList(); }
    void _HideHPBar() override { HideDropItemList(); }

    // In a crowd, drops that lie over the HUD of a monster nearer the camera, lower on the screen, fade: each monster
    // in front shows its own, and those behind it show theirs again as the crowd thins. A boss always shows its drops.
    void FadeDropsBehindOthers();
    void LeaveCrowd();

    Ref<Tavrel::UI::StackableItemListView> _dropItemList;
    Ref<CanvasGroup> _dropsFade;

    // What it showed in the last frame that it showed its drops, for the others in the crowd to compare with.
    std::optional<Rect> _shown;
    float _barBottom = 0;
    std::int64_t _shownFrame = -1;
    static inline std::vector<EnemyHUDCanvas*> _showingDrops;
};

} // namespace Tavrel::ArcadeWorld::CharacterHUD

namespace Tavrel {
using ArcadeWorld::CharacterHUD::EnemyHUDCanvas;
} // namespace Tavrel
