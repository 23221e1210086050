/*
 * The full form is a coroutine that moves a canvas group's alpha, and the partial one an object
 * switched on and off, with a coroutine for its icon. The visibility flags decide whether a call
 * has anything to do. One callback slot and a request counter settle what happens when a fade is
 * turned round or a callback asks for another. Init must come first, as it hides both forms and
 * takes the settings.
 */
#include "ui_kit/overlays/simple_loading_view.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_kit/overlays/simple_loading_settings.h"

namespace Halvora::Util {

namespace {

// Calling an empty std::function would throw.
void Call(const SimpleLoadingView::Callback& callback) {
    if (callback)
        callback();
}

} // namespace

DEFINE_COMPONENT(SimpleLoadingView, _fullOfScreen, _partsOfScreen)
DEFINE_COMPONENT(SimpleLoadingTestMain)

bool SimpleLoadingView::IsComplete() const {
    // ThumbnailRtf is not asked for, since ShowPartsOfScreen can do without it.
    const auto hasPictures = [](const ScreenInfo& form) { return form.Self && form.Dimd && form.Thumbnail; };
    return hasPictures(_fullOfScreen) && hasPictures(_partsOfScreen) && _fullOfScreen.CanvasGroup;
}

void SimpleLoadingView::Validate() const {
    if (!IsComplete())
        ReportProblem("each form needs its object, dimmer and picture, and the full one a canvas group");
}

void SimpleLoadingView::Init(Asset<SimpleLoadingSettings> settings) {
    _settings = std::move(settings);
    _fullOfScreen.CanvasGroup->SetAlpha(0);
    _fullOfScreen.Self->SetActive(false);
    _partsOfScreen.Self->SetActive(false);
    _fullOfScreen.Thumbnail->SetObjectActive(_settings && _settings->FullOfScreenInfo().Thumbnail);
    if (!_settings)
        return;
    _fullOfScreen.Thumbnail->SetSprite(_settings->FullOfScreenInfo().Thumbnail);
    _fullOfScreen.Dimd->SetColor(_settings->FullOfScreenInfo().DimdColor);
    _partsOfScreen.Dimd->SetColor(_settings->PartsOfScreenInfo().DimdColor);
    if (const Asset<Sprite>& icon = _settings->PartsOfScreenInfo().LoadingIcon)
        _partsOfScreen.Thumbnail->SetSprite(icon);
}

void SimpleLoadingView::ShowFullOfScreen(Callback doneCallback) {
    HidePartsOfScreen();
    FadeFullOfScreen(true, std::move(doneCallback));
}

void SimpleLoadingView::HideFullOfScreen(Callback doneCallback) {
    FadeFullOfScreen(false, std::move(doneCallback));
}

void SimpleLoadingView::FadeFullOfScreen(bool isShow, Callback doneCallback) {
    // The flag holds the direction last asked for. A second show during a fade in is therefore
    // answered at once, while the first caller still waits for the end.
    if (std::exchange(_isVisibleFullOfScreen, isShow) == isShow)
        return Call(doneCallback);
    _coFullOfScreen.Stop();
    // Say a show with callback A is request 1 and a hide with callback B is request 2, which calls
    // A. If A shows again, that is request 3: it calls B and starts its own fade. Back in the
    // hide, 2 no longer matches 3, so no second fade starts.
    const unsigned request = ++_fadeRequests;
    Call(std::exchange(_doneCallback_fullOfScreen, std::move(doneCallback)));
    // A request made from inside that callback has taken over, and has answered this one.
    if (request != _fadeRequests)
        return;
    const auto timing = _settings ? _settings->FullOfScreenInfo() : SimpleLoadingSettings::FullOfScreen{};
    const RoutineHandle fade =
        StartRoutine(Co_ChangeFullScreenAlpha(isShow, isShow ? timing.Duration_show : timing.Duration_hide));
    // A fade of no length is over already, and its callback may have begun another.
    if (fade.IsRunning())
        _coFullOfScreen = fade;
}

Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool isShow, float duration) {
    if (isShow)
        _fullOfScreen.Self->SetActive(true);
    // Starting from the present alpha avoids a jump when a fade is turned round: a hide at 0.4
    // goes from 0.4 to 0, over the whole hide duration.
    const float begin = _fullOfScreen.CanvasGroup->Alpha();
    const float end = isShow ? 1 : 0;
    // A duration of 0 skips the loop, so the division by it never happens.
    for (float timer = 0; timer < duration; timer += Time::DeltaTime()) {
        _fullOfScreen.CanvasGroup->SetAlpha(Lerp(begin, end, timer / duration));
        co_await NextFrame();
    }
    _fullOfScreen.CanvasGroup->SetAlpha(end);
    // The handle and the object are settled before the callback, which may begin a new fade;
    // clearing them afterwards would undo that fade's work.
    _coFullOfScreen = {};
    _fullOfScreen.Self->SetActive(isShow);
    Call(std::exchange(_doneCallback_fullOfScreen, nullptr));
}

void SimpleLoadingView::ShowPartsOfScreen() {
    // The curtain's flag falls when its hide begins, so the spinner may appear while the curtain
    // is still fading out.
    if (_isVisibleFullOfScreen || _isVisiblePartsOfScreen)
        return;
    _isVisiblePartsOfScreen = true;
    _partsOfScreen.Self->SetActive(true);
    if (!_partsOfScreen.ThumbnailRtf)
        return;
    _partsOfScreen.ThumbnailRtf->GetTransform().SetLocalScale(VEC_ONE);
    TurnIconTo(0);
    if (!_settings)
        return;
    const bool turns = _settings->PartsOfScreenInfo().DirectingStyle ==
                       SimpleLoadingSettings::EPartsOfScreenIconDirectingStyle::Rotation;
    _coPartsOfScreen =
        StartRoutine(turns ? Co_PartsOfScreenIconDirecting_Rotation() : Co_PartsOfScreenIconDirecting_HeartBeat());
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (!std::exchange(_isVisiblePartsOfScreen, false))
        return;
    _coPartsOfScreen.Stop();
    _partsOfScreen.Self->SetActive(false);
}

Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_Rotation() {
    // ShowPartsOfScreen starts this only when there are settings, so they are not tested here.
    const float speed = _settings->PartsOfScreenInfo().DirectingSpeed;
    while (_partsOfScreen.ThumbnailRtf) {
        // The angle falls, and Repeat brings it back into one turn: at speed 1, a frame of 0.025
        // seconds takes 0 to -9, which becomes 351.
        TurnIconTo(Repeat(_rotZ_partsOfScreenIcon - Time::DeltaTime() * speed * 360, 360));
        co_await NextFrame();
    }
}

Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_HeartBeat() {
    co_await NextFrame();
}

// The angle is kept because the rotation continues from it. Callers check the rectangle first.
void SimpleLoadingView::TurnIconTo(float degrees) {
    _rotZ_partsOfScreenIcon = degrees;
    _partsOfScreen.ThumbnailRtf->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

} // namespace Halvora::Util
