/*
 * Drives the widgets and effects of a currency counter without knowing its amount type. Awake
 * subscribes to the effector's arrivals and StopListening undoes that; each arrival goes through
 * OnAbsorbParticle, which limits how often the bounce and haptic play. Co_FlyIn starts the icons
 * and tells the counter how long to count. Most widgets are optional and skipped when absent.
 */
#include "ui_kit/currency/currency_display.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/coroutine_util.h"
#include "ui_kit/currency/currency_effector.h"

namespace Halvora::UI {

DEFINE_COMPONENT(CurrencyDisplay, _useAbsorbFx, _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain, _fxCountPerValue, _fx,
                 _icon, _iconAnim, _valueTMP)

void CurrencyDisplay::Awake() {
    if (_fx) {
        _fx->Init();
        _fx->OnAbsorbParticle().Add(this, &CurrencyDisplay::OnAbsorbParticle);
    }
    _Awake();
}

void CurrencyDisplay::StopListening() {
    if (_fx)
        _fx->OnAbsorbParticle().Remove(this, &CurrencyDisplay::OnAbsorbParticle);
}

void CurrencyDisplay::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    if (_fx)
        _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyDisplay::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    if (_fx)
        _fx->SetAbsorbPoint_FromUI(worldPosition);
}

void CurrencyDisplay::SetSpreadPoint_FromWorld(Vec3 worldPos, const Camera& worldCamera,
                                               const RectTransform& uiCanvasRect) {
    const Vec2 onScreen = worldCamera.WorldToScreenPoint(worldPos);
    // Turns the pixel into an offset from the canvas centre: x = 1440 on a 1920-wide screen is
    // 0.75 - 0.5 = 0.25 of the canvas width. The next line applies the x scale to both axes, so
    // the canvas must be scaled evenly.
    const Vec2 local = (onScreen / Vec2(Screen::Size()) - 0.5F) * uiCanvasRect.Size();
    SetSpreadPoint_FromUI(uiCanvasRect.Position() + Vec3(local, 0) * uiCanvasRect.GetTransform().LocalScale().x);
}

void CurrencyDisplay::SetIcon(const Asset<Sprite>& icon) {
    if (_icon)
        _icon->SetSprite(icon);
}

void CurrencyDisplay::SetFxInfo(const Asset<Sprite>& icon, Vec2 size) {
    _fxIcon = icon;
    _fxSize = size;
}

void CurrencyDisplay::PlayIconAnim() {
    if (!_iconAnim)
        return;
    _iconAnim->Stop();
    _iconAnim->Play();
}

void CurrencyDisplay::OnAbsorbParticle() {
    const auto now = static_cast<float>(Time::Now());
    if (Interval_Anim() < now - _lastAnimAt) {
        PlayIconAnim();
        _lastAnimAt = now;
    }
    if (Interval_Haptic() < now - _lastHapticAt) {
        PlayHaptic();
        _lastHapticAt = now;
    }
    _OnAbsorbParticle();
}

void CurrencyDisplay::ShowText(std::string_view text) {
    if (Text* value = Linked(_valueTMP, "_valueTMP"))
        value->SetText(text);
}

// Stops every routine of this component, the count-ups included, so the caller has to settle or
// drop their gains.
void CurrencyDisplay::StopEffects() {
    StopAllRoutines();
    if (_fx)
        _fx->HideAllParticle();
}

// Needs _fx, which the caller checks. countUpSeconds is written before the final wait and must
// stay valid until then.
Routine CurrencyDisplay::Co_FlyIn(int particleCount, float* countUpSeconds) {
    // An icon given through SetFxInfo wins, and only then is _fxSize used.
    const bool usesOwnIcon = !_fxIcon && _icon;
    const Asset<Sprite> sprite = usesOwnIcon ? _icon->GetSprite() : _fxIcon;
    const Vec2 size = usesOwnIcon ? _icon->GetRectTransform().Size() : _fxSize;

    // Shared, because the play goes on when this routine is stopped.
    const auto flightTimes = std::make_shared<std::pair<float, float>>(0, 0);
    const RoutineHandle play = _fx->Play(
        sprite, size, particleCount, [flightTimes](float first, float last) { *flightTimes = {first, last}; }, nullptr);
    // The play ends as the flight begins. One that never starts or is cut short must not hold up the count.
    while (play.IsRunning())
        co_await NextFrame();

    // With times of 0.6 and 1.4 seconds, this waits 0.6 and lets the count last 0.8. If the times
    // were never reported, both are 0: no delay and the minimum length.
    const auto [first, last] = *flightTimes;
    *countUpSeconds = std::max(MIN_COUNT_UP_SECONDS, last - first);
    co_await Util::CoroutineUtil::WaitForSeconds(first);
}

} // namespace Halvora::UI
