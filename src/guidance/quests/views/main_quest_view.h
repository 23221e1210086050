#pragma once

#include "ui_kit/progress/progress_view.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::ArcadeWorld::Battle::UI {
class LegendaryMonsterView;
}

namespace Tavrel::Quest {

class MainQuestView_Base : public UIBase {
    DECLARE_COMPONENT(MainQuestView_Base, UIBase)

public:
    Ref<Button> BTN_BgBlack, BTN_Close;
    Ref<Image> IMG_Guage;
    Ref<Text> TMP_Title, TMP_Guage, TMP_Content_Desc;
};

// The power stones that the player has won so far, with an effect for a new one.
class MainQuestView final : public MainQuestView_Base {
    DECLARE_COMPONENT(MainQuestView, MainQuestView_Base)

public:
    static constexpr int STONE_COUNT = 5;

    void Show();
    void ShowStoneAcquireFX(int stoneIndex);
    void ShowWithMainQuestClearFX(int stoneIndex);
    void Hide();
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    Ref<ArcadeWorld::Battle::UI::LegendaryMonsterView> _legendaryMonsterView;
    Ref<Quindle::Common::UI::ProgressView> _stoneProgressView;
    std::vector<Ref<GameObject>> _stoneAcquireFxList;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::MainQuestView;
} // namespace Tavrel
