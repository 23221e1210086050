/*
 * Drives two gauges and a hide timer. The front gauge jumps to the new rate, while a routine eases
 * the damage gauge from its last settled value, _tempFactor, to the same rate. StartShow makes the
 * bar visible before it sets the rate, because the routine is started only on an active object.
 */
#include "characters/hud/hp_bar.h"

#include "common/so_config_data.h"
#include "common/time/time_manager.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "ui_kit/progress/progress_view.h"
#include "world/world_manager.h"

namespace Tavrel::Battle::UI {

DEFINE_COMPONENT(HpBar, _progressView, _damageProgressView, _icon_Burn)

bool HpBar::IsComplete() const {
    return _progressView && _damageProgressView && _icon_Burn;
}

void HpBar::Validate() const {
    ReportMissingParts({"_progressView", "_damageProgressView", "_icon_Burn"});
}

void HpBar::Start() {
    _hideTimer.AddAlarmListener(this, &HpBar::Hide);
}

void HpBar::Update() {
    _hideTimer.ElapsedTime(TimeManager::deltaTime());
}

void HpBar::SetIsBurning(bool burning) {
    _isBurning = burning;
    if (!IsWhole())
        return;
    _icon_Burn->SetObjectActive(burning);
}

void HpBar::SetHpRate(float rate) {
    _hpRate = Clamp01(rate);
    UpdateHpRate(_hpRate);
}

void HpBar::ResetDamageGauge() {
    if (!IsWhole())
        return;
    // A movement still running would write its own values over the full gauge.
    StopAllRoutines();
    _tempFactor = 1;
    _damageProgressView->SetProgress(_tempFactor);
}

void HpBar::StartShow(float remainHpRate, float turnOffTime) {
    if (!IsWhole())
        return;
    const bool wasHidden = !IsObjectActive();
    SetObjectActive(true);
    // A gauge does not draw what it was given while hidden.
    if (wasHidden)
        _damageProgressView->SetProgress(_tempFactor);
    // A movement under way runs on; this one starts from the same settled value.
    _gaugeMoveCoroutine = {};
    UpdateHpRate(remainHpRate);

    _hideTimer.SetAlarmTime(turnOffTime);
    if (turnOffTime > 0)
        _hideTimer.ReStartTimer();
}

void HpBar::UpdateHpRate(float remainRate) {
    if (!IsWhole())
        return;
    _progressView->SetProgress(remainRate);
    // A rate of 0 leaves the damage gauge where it is. Nor does a movement start when the gauge
    // already rests at the rate or another movement is running.
    if (remainRate != 0 && remainRate != _tempFactor && !_gaugeMoveCoroutine.IsRunning() &&
        GetGameObject().IsActiveInHierarchy())
        _gaugeMoveCoroutine = StartRoutine(Co_MoveDamageGauge(remainRate));
}

Routine HpBar::Co_MoveDamageGauge(float target) {
    const AnimationCurve& curve = WorldManager::SO_Config().HPBar_MinusCurve;
    for (float elapsed = 0; elapsed < DAMAGE_GAUGE_MOVE_DURATION;) {
        elapsed += TimeManager::deltaTime();
        co_await NextFrame();
        // _tempFactor stays at the starting value throughout. From 1 to 0.6, a movement whose
        // curve gives 0.5 draws 0.8.
        _damageProgressView->SetProgress(
            Lerp(_tempFactor, target, curve.Evaluate(elapsed / DAMAGE_GAUGE_MOVE_DURATION)));
    }
    // Settled only at the end, so a movement started before that also sets out from the old value.
    _tempFactor = target;
}

void HpBar::RefreshTurnOffTime(float turnOffTime) {
    // A zero on either side means no time limit. Otherwise the hiding is never brought forward: 2
    // asked for with 5 left keeps 5.
    if (turnOffTime == 0 || _hideTimer.AlarmTime() == 0)
        _hideTimer.Stop();
    else
        _hideTimer.StartTimer(std::max(turnOffTime, _hideTimer.RemainTime()));
}

void HpBar::Hide() {
    _hideTimer.Stop();
    // Raised even if the bar is already hidden, as when a HUD is reset, so listeners must bear
    // repeats.
    OnHide.Raise();
    SetObjectActive(false);
}

} // namespace Tavrel::Battle::UI
