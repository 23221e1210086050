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
    if (!isFull)
        _alertedSinceFilled = false;
    SetVisible_MaxedFill(isFull);
    if (isFull)
        return;
    _progressBar->SetProgress(static_cast<float>(_curCargo) / static_cast<float>(_maxCargo));
    _progressBar->SetText(fmt::format("CARGO ({}/{})", _curCargo, _maxCargo));
}

// A full bag refuses every piece that the hero walks over, which in a fight is many a second. The alert says so once
// each time the bag fills, and again only when a refusal comes after a calm spell without any.
void CargoBarUI::ShowAlertTMPAnim() {
    if (!IsWhole())
        return;
    const bool isNews = !_alertedSinceFilled || _calmTimer.TimeOver();
    _calmTimer.StartTimer(ALERT_CALM_SECONDS);
    if (!isNews)
        return;
    _alertedSinceFilled = true;
    _anim_MaxedTMP->Play(ANIM_HASH_ALERTING);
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
    _calmTimer.ElapsedTime(Time::DeltaTime());
}

void CargoBarUI::Validate() const {
    if (!IMG_MaxFilled || !_anim_MaxedTMP || !_progressBar)
        ReportProblem("needs its full indicator, its alert animator and its bar");
}

} // namespace Tavrel::ArcadeWorld::Battle::Cargo
