/*
 * A toast is one coroutine: it rises while fading in, stays, rises further while fading out, and
 * then calls back. Show stops the earlier run through _coShow before starting the next, and a run
 * that reaches its end clears that handle. The public methods check the references first and do no
 * work if one is missing.
 */
#include "ui_kit/overlays/simple_toast_message_item_view.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Halvora::Util::STM {

namespace {

// This is the length of the way in and of the way out, so a toast lasts about 0.25 + 2 + 0.25 =
// 2.5 seconds.
constexpr float RISE_SECONDS = 0.25F;
constexpr float STAY_SECONDS = 2;
constexpr float STAY_HEIGHT = 50;
constexpr float GONE_HEIGHT = 120;

} // namespace

DEFINE_COMPONENT(SimpleToastMessageItemView, _imageBg, _tmpMessage, _canvasGroup, _curve, _rtfSelf)

void SimpleToastMessageItemView::Init(const Asset<Sprite>& bgSprite, Color bgColor, const Asset<Font>& fontAsset,
                                      const Asset<TextMaterial>& fontMaterial) {
    if (!IsComplete())
        return;
    if (bgSprite)
        _imageBg->SetSprite(bgSprite);
    _imageBg->SetColor(bgColor);
    SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessageItemView::SetFont(const Asset<Font>& fontAsset, const Asset<TextMaterial>& fontMaterial) {
    if (!IsComplete())
        return;
    _tmpMessage->SetFont(fontAsset);
    _tmpMessage->SetSharedMaterial(fontMaterial);
}

void SimpleToastMessageItemView::Show(std::string_view message, std::function<void()> doneCallback) {
    if (!IsComplete())
        return;
    _tmpMessage->SetText(message);
    // A toast cut short leaves its height and alpha behind, but the new run sets both in its first
    // step, beginning at alpha 0.
    _coShow.Stop();
    _coShow = StartRoutine(Co_Show(std::move(doneCallback)));
}

bool SimpleToastMessageItemView::IsComplete() const {
    if (_imageBg && _tmpMessage && _canvasGroup && _rtfSelf)
        return true;
    ReportProblem("it needs its background, label, canvas group and rectangle");
    return false;
}

Routine SimpleToastMessageItemView::Co_Show(std::function<void()> doneCallback) {
    co_await Co_Rise(0, STAY_HEIGHT, 0, 1);
    co_await WaitForSeconds(STAY_SECONDS);
    co_await Co_Rise(STAY_HEIGHT, GONE_HEIGHT, 1, 0);
    // Before the callback, which may show the next toast.
    _coShow = {};
    if (doneCallback)
        doneCallback();
}

Routine SimpleToastMessageItemView::Co_Rise(float fromY, float toY, float fromAlpha, float toAlpha) {
    for (float timer = 0; timer < RISE_SECONDS; timer += Time::DeltaTime()) {
        // The curve shapes the height only, while the alpha goes evenly. On the way in, at 0.125
        // seconds, the alpha is 0.5 and the height, with the default curve, 25.
        _rtfSelf->SetAnchoredPosition({0, Lerp(fromY, toY, _curve.Evaluate(timer / RISE_SECONDS))});
        _canvasGroup->SetAlpha(Lerp(fromAlpha, toAlpha, timer / RISE_SECONDS));
        co_await NextFrame();
    }
    // The loop's last frame falls short of the end, so the exact end values are set here, whatever
    // the curve ends on.
    _rtfSelf->SetAnchoredPosition({0, toY});
    _canvasGroup->SetAlpha(toAlpha);
}

} // namespace Halvora::Util::STM
