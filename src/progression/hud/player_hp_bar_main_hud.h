#pragma once

#include "ui_kit/progress/progress_view.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::UI {

class PlayerHpBar_MainHud_Base : public UIBase {
    DECLARE_COMPONENT(PlayerHpBar_MainHud_Base, UIBase)

public:
    Ref<Button> BTN_Cheat;
};

// The hero's hit points, on a bar that grows wider with their maximum. Its hidden button acts only in a development
// build.
class PlayerHpBar_MainHud final : public PlayerHpBar_MainHud_Base {
    DECLARE_COMPONENT(PlayerHpBar_MainHud, PlayerHpBar_MainHud_Base)

public:
    static constexpr float C_HPBAR_SIZE_X_MIN = 110;
    static constexpr float C_HPBAR_SIZE_X_MAX = 260;
    static constexpr float C_HPBAR_SIZE_Y = 38;

    // The hero's maximum before any upgrade.
    static int INIT_PLAYER_HP();

    void Init(int MaxHp);
    void UpdateHpGuage(int curHp, int MaxHp);
    void OnButtonEvent(Button* button) override;
    void Validate() const override;

private:
    Ref<Quindle::Common::UI::ProgressView> _progressBar;
    Ref<RectTransform> _rect;
};

} // namespace Tavrel::UI

namespace Tavrel {
using UI::PlayerHpBar_MainHud;
} // namespace Tavrel
