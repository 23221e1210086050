#pragma once

#include "ui_kit/ui_base.h"

#include <vector>

namespace Engine {
struct Sprite;
}

// The panels that show which power stones the account holds. They read it when they are enabled, not while they are
// open.
namespace Tavrel::ArcadeWorld::Battle::UI {

class LegendaryMonsterElement_Base : public UIBase {
    DECLARE_COMPONENT(LegendaryMonsterElement_Base, UIBase)

public:
    Ref<Image> IMG_Face_Off;
    Ref<Image> IMG_Face_On;
    Ref<Image> IMG_Check;
    Ref<Text> TMP_Name;
};

// One stone of a panel: lit and ticked once it is won, dim until then.
class LegendaryMonsterElement final : public LegendaryMonsterElement_Base {
    DECLARE_COMPONENT(LegendaryMonsterElement, LegendaryMonsterElement_Base)

public:
    void Enable() { ShowAcquired(true); }
    void Disable() { ShowAcquired(false); }

    void Validate() const override;

private:
    void ShowAcquired(bool acquired);
};

class MagicStoneView_Base : public UIBase {};

// A panel of the stones that any screen may hold. Element i stands for stone i.
class MagicStoneView final : public MagicStoneView_Base {
    DECLARE_COMPONENT(MagicStoneView, UIBase)

public:
    void RefreshUI();
    void OnEnable() override { RefreshUI(); }

private:
    std::vector<Ref<LegendaryMonsterElement>> _legendaryMonsterItemList;
};

class LegendaryMonsterView_Base : public UIBase {};

// The same panel within the main quest's view.
class LegendaryMonsterView final : public LegendaryMonsterView_Base {
    DECLARE_COMPONENT(LegendaryMonsterView, UIBase)

public:
    void RefreshUI();
    void OnEnable() override { RefreshUI(); }

private:
    std::vector<Ref<LegendaryMonsterElement>> _stoneItemList;
};

class StoneImgItem_Base : public UIBase {
    DECLARE_COMPONENT(StoneImgItem_Base, UIBase)

public:
    Ref<Image> IMG_Stone;
};

// A stone's picture, in its won or its missing look.
class StoneImgItem final : public StoneImgItem_Base {
    DECLARE_COMPONENT(StoneImgItem, StoneImgItem_Base)

public:
    void Enable();
    void Disable();

    void Validate() const override;

private:
    Asset<Sprite> _stoneImg;
    Asset<Sprite> _disableImg;
};

} // namespace Tavrel::ArcadeWorld::Battle::UI

namespace Tavrel {
using ArcadeWorld::Battle::UI::LegendaryMonsterElement;
using ArcadeWorld::Battle::UI::LegendaryMonsterView;
using ArcadeWorld::Battle::UI::MagicStoneView;
using ArcadeWorld::Battle::UI::StoneImgItem;
} // namespace Tavrel
