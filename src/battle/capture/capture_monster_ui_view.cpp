/*
 * Draws the progress of one capture as a gauge that follows the ball on screen. StartCapture
 * subscribes to the ball's events, which move only _targetRate; LateUpdate then eases _curRate
 * toward it and ShowRate paints the result. Success and failure both end in Conclude, which
 * unsubscribes and schedules the gauge's destruction.
 */
#include "battle/capture/capture_monster_ui_view.h"

#include "battle/capture/capture_monster_field_view.h"
#include "characters/hud/canvas_projection.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_kit/progress/progress_view.h"

#include <fmt/core.h>

namespace Tavrel::ArcadeWorld::CaptureMonster {

DEFINE_COMPONENT(CaptureMonsterUIView_Base, IMG_Guage, IMG_UpArrow, TMP_CaptureRateTitle)
DEFINE_COMPONENT(CaptureMonsterUIView, _anim, _rateGradient, _progressView)

bool CaptureMonsterUIView::IsComplete() const {
    return _anim && _progressView && IMG_Guage && IMG_UpArrow;
}

void CaptureMonsterUIView::Validate() const {
    if (!IsComplete())
        ReportProblem("needs an animator, a progress view, the gauge's image and the arrow");
}

void CaptureMonsterUIView::StartCapture(CaptureMonsterFieldView& fieldView) {
    if (Animator* animator = Linked(_anim, "_anim"))
        animator->Play("Start");
    _hostFieldView = &fieldView;
    fieldView.OnRateChanged.Add(this, &CaptureMonsterUIView::OnRateChanged);
    fieldView.OnSuccess.Add(this, &CaptureMonsterUIView::OnSuccess);
    fieldView.OnFail.Add(this, &CaptureMonsterUIView::OnFail);
    // The event reports later changes, so the present rate is fetched here. _curRate still starts
    // at 0, and the gauge climbs to it.
    SetRate(fieldView.CurRate());
}

void CaptureMonsterUIView::OnSuccess() {
    // Fills the gauge while the success animation plays. A failure leaves the target where it was.
    _targetRate = 1;
    Conclude("Success");
}

void CaptureMonsterUIView::Conclude(std::string_view animState) {
    if (_anim)
        _anim->Play(animState);
    // Unsubscribing keeps a late rate change from moving the target and a second outcome from
    // concluding again. _hostFieldView stays set, so LateUpdate can go on following the ball until
    // the delayed Destroy.
    if (_hostFieldView) {
        _hostFieldView->OnRateChanged.RemoveAll(this);
        _hostFieldView->OnSuccess.RemoveAll(this);
        _hostFieldView->OnFail.RemoveAll(this);
    }
    Destroy(&GetGameObject(), CaptureMonsterFieldView::C_FinishDestroyTime);
}

void CaptureMonsterUIView::LateUpdate() {
    constexpr float SETTLED = 0.005F;
    constexpr float EASING = 5;
    if (!_hostFieldView)
        return;
    CharacterHUD::PlaceOverWorldPoint(GetTransform(), _hostFieldView->TF_BallCenter().Position());

    // Each frame closes a share of the gap: from 0 toward 0.8 with a frame of 0.02 s, the step is
    // 0.8 * 5 * 0.02 = 0.08. Such steps shrink with the gap, so within 0.005 the rate snaps to the
    // target; otherwise a full gauge could stay at 99%.
    const float gap = _targetRate - _curRate;
    _curRate = std::abs(gap) > SETTLED ? _curRate + gap * EASING * Time::DeltaTime() : _targetRate;
    ShowRate();
}

void CaptureMonsterUIView::ShowRate() {
    if (!IsWhole())
        return;
    _progressView->SetProgress(_curRate);
    // The percentage is cut, not rounded: 0.456 shows 45. The text is rebuilt only when that whole
    // number changes, and the initial -1 makes the first 0 count as a change.
    if (const int percent = static_cast<int>(_curRate * 100); std::exchange(_shownPercent, percent) != percent)
        _progressView->SetText(fmt::format("{0}<size=30>%</size>", percent));
    const Color color = _rateGradient.Evaluate(_curRate);
    IMG_Guage->SetColor(color);
    IMG_UpArrow->SetColor(color);
}

} // namespace Tavrel::ArcadeWorld::CaptureMonster
