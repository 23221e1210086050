#include "battle/cargo/cargo_bar_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_kit/progress/progress_view.h"

#include <fmt/format.h>

namespace Tavrel::ArcadeWorld::Battle::Cargo {

namespace {

constexpr int ANIM_HASH_ALERTING = Animator::Hash("ShowAlert");

} // namespace

DEFINE_COMPONENT(CargoBarUI_Base, IMG_MaxFilled, TMP_Maxed, TMP_MaxedAlert)
DEFINE_COMPONENT(CargoBarUI, _anim_MaxedTMP, _progressBar)

void CargoBarUI::Init(const CargoItems* cargoDict, int maxCargo) {
    UpdateMaxCargo(maxCargo);
    UpdateCurCargo(cargoDict);
    _alertingTimer.SetAlarmTime(ALERT_ANIM_COOLTIME);
}

void CargoBarUI::UpdateMaxCargo(int maxCargo) {
    _maxCargo = maxCargo;
    UpdateRateUI();
}

void CargoBarUI::UpdateCurCargo(const CargoItems* cargoDict) {
    if (!cargoDict)
        return;
    _curCargo = CargoManager::TotalOf(*cargoDict);
    UpdateRateUI();
}

void CargoBarUI::UpdateRateUI() {
    if (!IsWhole())
        return;
    const bool isFull = _curCargo >= _maxCargo;
    SetVisible_MaxedFill(isFull);
    if (isFull)
        return;
    _progressBar->SetProgress(static_cast<float>(_curCargo) / static_cast<float>(_maxCargo));
    _progressBar->SetText(fmt::format("CARGO ({}/{})", _curCargo, _maxCargo));
}

void CargoBarUI::ShowAlertTMPAnim() {
    if (!IsWhole())
        return;
    if (!_alertingTimer.TimeOver())
        return;
    _anim_MaxedTMP->Play(ANIM_HASH_ALERTING);
    _alertingTimer.StartTimer(ALERT_ANIM_COOLTIME);
}

void CargoBarUI::SetVisible_MaxedFill(bool visible) {
    if (!IsWhole())
        return;
    IMG_MaxFilled->SetObjectActive(visible);
}

// The bar does not draw what changed while it was hidden.
void CargoBarUI::OnEnable() {
    if (!IsWhole())
        return;
    if (auto* bar = _progressBar->Bar())
        bar->Refresh();
}

void CargoBarUI::Update() {
    _alertingTimer.ElapsedTime(Time::DeltaTime());
}

void CargoBarUI::Validate() const {
    if (!IMG_MaxFilled || !_anim_MaxedTMP || !_progressBar)
        ReportProblem("needs its full indicator, its alert animator and its bar");
}

} // namespace Tavrel::ArcadeWorld::Battle::Cargo
