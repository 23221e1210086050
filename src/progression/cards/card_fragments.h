#pragma once

#include "progression/cards/card.h"
#include "statics/enums/item_type.h"
#include "ui_kit/ui_base.h"

namespace Quindle::Common::UI {
class ProgressView;
}

namespace Tavrel::UI {

using Quindle::Common::UI::ProgressView;

// One of the small parts that every card is assembled from. A fragment shows itself when it is given something to draw.
class CardFragment : public UIBase {
    DECLARE_COMPONENT(CardFragment, UIBase)

public:
    bool Visible() const { return IsObjectActive(); }
    void SetVisible(bool visible) { SetObjectActive(visible); }
    void HideFrame() { SetObjectActive(false); }
};

class UIFrag_RarityFrame_Base : public CardFragment {
    DECLARE_COMPONENT(UIFrag_RarityFrame_Base, CardFragment)

public:
    Ref<Image> IMG_Frame;
};

// The card's ground, in the colour of its rarity.
class UIFrag_RarityFrame final : public UIFrag_RarityFrame_Base {
    DECLARE_COMPONENT(UIFrag_RarityFrame, UIFrag_RarityFrame_Base)

public:
    void SetFrame(E_Rarity rarity);
};

class UIFrag_ItemIcon_Base : public CardFragment {
    DECLARE_COMPONENT(UIFrag_ItemIcon_Base, CardFragment)

public:
    Ref<Image> IMG_Icon;
};

// The picture, which is greyed for something that the player has yet to find.
class UIFrag_ItemIcon final : public UIFrag_ItemIcon_Base {
    DECLARE_COMPONENT(UIFrag_ItemIcon, UIFrag_ItemIcon_Base)

public:
    void SetIcon(const Asset<Sprite>& sprite);
    // Knows weapons and resources; any other type leaves the picture as it is.
    void SetIcon(E_ItemType itemType, int id);
    bool IsSilhouette() const { return _isSilhouette; }
    void SetIsSilhouette(bool isSilhouette);

private:
    bool _isSilhouette = false;
};

class UIFrag_Level_Base : public CardFragment {
    DECLARE_COMPONENT(UIFrag_Level_Base, CardFragment)

public:
    Ref<Text> TMP_Level;
};

// The level badge.
class UIFrag_Level final : public UIFrag_Level_Base {
    DECLARE_COMPONENT(UIFrag_Level, UIFrag_Level_Base)

public:
    void SetLevel(int level);
};

using UIFrag_CountGauge_Base = CardFragment;

// Cards held over cards needed for the next level, with a mark once there are enough.
class UIFrag_CountGauge final : public UIFrag_CountGauge_Base {
    DECLARE_COMPONENT(UIFrag_CountGauge, UIFrag_CountGauge_Base)

public:
    static constexpr std::string_view TEXT_AT_MAXIMUM = "MAX";

    static float FillOf(int curAmount, int maxAmount);

    void SetProgress(int curAmount, int maxAmount);
    // Hides the gauge for a card that is not owned.
    void SetProgress(const Card& card);

private:
    void Draw(float fill, std::string_view label, bool isUpgradable);

    Ref<ProgressView> _progressView;
    Ref<GameObject> GO_Upgradable;
};

class UIFrag_EquipIcon_Base : public CardFragment {
    DECLARE_COMPONENT(UIFrag_EquipIcon_Base, CardFragment)

public:
    Ref<Image> IMG_TextBG;
    Ref<Text> TMP_Equipped;
};

// The badge of a card that stands in a slot.
class UIFrag_EquipIcon final : public UIFrag_EquipIcon_Base {
    DECLARE_COMPONENT(UIFrag_EquipIcon, UIFrag_EquipIcon_Base)
};

using UIFrag_UnknownMark_Base = CardFragment;

// The question mark over a silhouette.
class UIFrag_UnknownMark final : public UIFrag_UnknownMark_Base {
    DECLARE_COMPONENT(UIFrag_UnknownMark, UIFrag_UnknownMark_Base)
};

} // namespace Tavrel::UI

namespace Tavrel {
using UI::UIFrag_CountGauge;
using UI::UIFrag_EquipIcon;
using UI::UIFrag_ItemIcon;
using UI::UIFrag_Level;
using UI::UIFrag_RarityFrame;
using UI::UIFrag_UnknownMark;
} // namespace Tavrel
