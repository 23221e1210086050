/*
 * Draws the hero's hit points and sizes the bar by their maximum; Init fills it, and later changes
 * come in through UpdateHpGuage.
 */
#include "progression/hud/player_hp_bar_main_hud.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/build_setting.h"
#include "guidance/cheat_mono.h"
#include "progression/hud/amount_bar.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/statics_helper.h"

namespace Tavrel::UI {

DEFINE_COMPONENT(PlayerHpBar_MainHud_Base, BTN_Cheat)
DEFINE_COMPONENT(PlayerHpBar_MainHud, _progressBar, _rect)

void PlayerHpBar_MainHud::Validate() const {
    ReportMissingParts({"_progressBar", "_rect"});
}

int PlayerHpBar_MainHud::INIT_PLAYER_HP() {
    const auto* row = Halvora::Statics::StaticsHelper::GetAbilityLevelUpCostData(E_AbilityType::Hp, 1);
    // Without the level 1 row the base is 0, so the width is 110 plus the whole maximum and
    // reaches its cap at 150 hit points.
    return row ? row->EffectAmount : 0;
}

void PlayerHpBar_MainHud::Init(int MaxHp) {
    CheatMono::KeepForDevelopment(BTN_Cheat);
    UpdateHpGuage(MaxHp, MaxHp);
}

void PlayerHpBar_MainHud::UpdateHpGuage(int curHp, int MaxHp) {
    if (!IsWhole())
        return;
    // One unit of width per hit point above the base. With a base of 100, a maximum of 150 gives
    // 50 + 110 = 160, while 350 gives 360 and is clamped to 260.
    const float width = static_cast<float>(MaxHp - INIT_PLAYER_HP()) + C_HPBAR_SIZE_X_MIN;
    _rect->SetSizeDelta({std::clamp(width, C_HPBAR_SIZE_X_MIN, C_HPBAR_SIZE_X_MAX), C_HPBAR_SIZE_Y});
    ShowAmount(*_progressBar, curHp, MaxHp);
}

void PlayerHpBar_MainHud::OnButtonEvent(Button* button) {
    if (button != BTN_Cheat || !Halvora::BuildTools::BuildSetting::IS_DEV())
        return;
    Log::Error("dd");
    CheatMono::EquipTestWeapon();
}

} // namespace Tavrel::UI
