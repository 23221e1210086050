#pragma once

#include "battle/cargo/cargo_manager.h"
#include "ui_kit/ui_base.h"

namespace Engine {
class Animator;
}
namespace Quindle::Common::UI {
class ProgressView;
}

namespace Tavrel::ArcadeWorld::Battle::Cargo {

class CargoBarUI_Base : public UIBase {
    DECLARE_COMPONENT(CargoBarUI_Base, UIBase)

public:
    Ref<Image> IMG_MaxFilled;
    Ref<Text> TMP_Maxed;
    Ref<Text> TMP_MaxedAlert;
};

// How full the cargo is. When it is full an indicator covers the bar, which keeps its last values.
class CargoBarUI final : public CargoBarUI_Base {
    DECLARE_COMPONENT(CargoBarUI, CargoBarUI_Base)

public:
    // How long refusals must pause before one alerts again while the bag stays full.
    static constexpr float ALERT_CALM_SECONDS = 20.0F;

    void Init(const CargoItems* cargoDict, int maxCargo);
    void UpdateMaxCargo(int maxCargo);
    void UpdateCurCargo(const CargoItems* cargoDict);
    void UpdateRateUI();
    void ShowAlertTMPAnim();
    void SetVisible_MaxedFill(bool visible);

    void OnEnable() override;
    void Update() override;
    void Validate() const override;

private:
    int _maxCargo = 10;
    int _curCargo = 0;
    bool _alertedSinceFilled = false;
    GameTimer _calmTimer;
    Ref<Animator> _anim_MaxedTMP;
    Ref<Quindle::Common::UI::ProgressView> _progressBar;
};

} // namespace Tavrel::ArcadeWorld::Battle::Cargo
