#pragma once

#include "common/time/game_timer.h"
#include "statics/item_form_fill_info.h"
#include "ui_kit/ui_base.h"

namespace Tavrel::ForWeapon {

class WeaponOwnForm;

using GachaResultToastView_Base = UIBase;

// The strip of cards that shows, for a few seconds, what has just been drawn.
class GachaResultToastView final : public GachaResultToastView_Base {
    DECLARE_COMPONENT(GachaResultToastView, GachaResultToastView_Base)

public:
    // Draws beyond its number of cards are not shown.
    void Show(const std::vector<ItemFormFillInfo>& fillInfoList);
    void Hide();

    void Awake() override { _offTimer.AddAlarmListener(this, &GachaResultToastView::Hide); }
    void Update() override;

private:
    Ref<Transform> _weaponFormContainer;
    std::vector<Ref<WeaponOwnForm>> _weaponFormUIList;

    GameTimer _offTimer;
};

} // namespace Tavrel::ForWeapon

namespace Tavrel {
using ForWeapon::GachaResultToastView;
} // namespace Tavrel
