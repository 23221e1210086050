/*
 * Plays out one capture as a chain of timed routines. StartCapture stores the powers and callbacks
 * and starts Co_Roll, which waits, rolls and adds power until a roll fails or is won at full
 * power. Either end goes through Conclude, which raises one outcome and clears both events. A
 * success then sends the small ball to the absorb target, and both ends destroy the object after a
 * delay.
 */
#include "battle/capture/capture_monster_field_view.h"

#include "common/saturating.h"
#include "common/sound/sound_manager.h"
#include "common/time/time_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::CaptureMonster {

DEFINE_COMPONENT(CaptureMonsterFieldView, _TF_BallCenter, _TF_Ball, _TF_AbsorbBall, _AMT_Ball, _absorbMoveCurve,
                 _moveCurve, PlaySound)

const int CaptureMonsterFieldView::ANIM_HASH_Catching = Animator::Hash("Catching");
const int CaptureMonsterFieldView::ANIM_HASH_Catching_gauge = Animator::Hash("Catching_gauge");
const int CaptureMonsterFieldView::ANIM_HASH_Fail = Animator::Hash("Fail");
const int CaptureMonsterFieldView::ANIM_HASH_Success = Animator::Hash("Success");

bool CaptureMonsterFieldView::IsComplete() const {
    return _TF_BallCenter && _TF_Ball && _TF_AbsorbBall && _AMT_Ball;
}

void CaptureMonsterFieldView::Validate() const {
    if (!IsComplete())
        ReportProblem("needs the ball with its centre and its animator, and the small ball");
}

float CaptureMonsterFieldView::CurRate() const {
    // The casts keep the fraction that whole-number division would lose: 30 against 120 gives
    // 0.25.
    return _huddlePower > 0 ? static_cast<float>(_curPower) / static_cast<float>(_huddlePower) : 1;
}

void CaptureMonsterFieldView::StartCapture(int huddlePower, int startPower, int ballPower, Transform* absorbTarget,
                                           std::function<void()> onSuccess, std::function<void()> onFail) {
    _huddlePower = huddlePower;
    _curPower = startPower;
    _ballPower = ballPower;
    _absorbTarget = absorbTarget;
    // An empty function is not added, since calling one would throw when the event is raised.
    if (onSuccess)
        OnSuccess.Add(this, std::move(onSuccess));
    if (onFail)
        OnFail.Add(this, std::move(onFail));
    Play(ANIM_HASH_Catching);
    StartRoutine(Co_Roll());
}

bool CaptureMonsterFieldView::CheckCaptureRate() const {
    // The chance is the current power over the threshold: 30 against 100 wins about three rolls in
    // ten. Without a threshold the roll is won without a draw.
    return _huddlePower <= 0 || Random::Range(0, _huddlePower) < _curPower;
}

Routine CaptureMonsterFieldView::Co_Roll() {
    while (true) {
        co_await WaitForSeconds(C_CheckIntervalSec);
        if (!CheckCaptureRate())
            co_return FailCapture();
        // Tested before power is added, so reaching the threshold still takes one more won roll.
        // With a threshold of 100, a start of 60 and a ball power of 40, the first win lifts it to
        // 100 and the second catches, after 4 seconds.
        if (_curPower >= _huddlePower)
            co_return SuccessCapture();
        ContinueCapture();
    }
}

void CaptureMonsterFieldView::ContinueCapture() {
    // Saturating, so that a large sum cannot overflow into a negative power.
    _curPower = SaturatingAdd(_curPower, _ballPower);
    OnRateChanged.Raise(CurRate());
    Play(ANIM_HASH_Catching_gauge);
}

void CaptureMonsterFieldView::SuccessCapture() {
    Conclude(ANIM_HASH_Success, OnSuccess);
    StartRoutine(Co_FlyToTarget());
}

void CaptureMonsterFieldView::FailCapture() {
    Conclude(ANIM_HASH_Fail, OnFail);
    Destroy(&GetGameObject(), C_FinishDestroyTime);
}

void CaptureMonsterFieldView::Conclude(int animHash, const Event<>& outcome) {
    Play(animHash);
    // Raised before the clearing, because outcome refers to one of the two events cleared below.
    outcome.Raise();
    OnSuccess.Clear();
    OnFail.Clear();
}

Routine CaptureMonsterFieldView::Co_FlyToTarget() {
    constexpr float CHEER_SECONDS = 0.5F;
    co_await WaitForSeconds(CHEER_SECONDS);
    // Parts may have gone during the wait. The flight is then skipped, but the object is still
    // destroyed.
    if (!IsWhole()) {
        Destroy(&GetGameObject(), C_FinishDestroyTime);
        co_return;
    }
    const Vec3 start = TF_BallCenter().Position();
    // Asked again on each frame, so the ball follows a moving target; if the target disappears,
    // the path leads back to the start.
    const auto goal = [this, start] { return _absorbTarget ? _absorbTarget->Position() : start; };
    _TF_AbsorbBall->SetPosition(start);
    _TF_AbsorbBall->GetGameObject().SetActive(true);
    _TF_Ball->GetGameObject().SetActive(false);

    for (float elapsed = 0; elapsed < C_ABSORB_DURATION;) {
        // Advanced before use, so the last pass reaches a rate of at least 1: frames of 0.2
        // seconds give 0.4, 0.8 and 1.2.
        elapsed += TimeManager::deltaTime();
        const float rate = elapsed / C_ABSORB_DURATION;
        const float height = Clamp01(_absorbMoveCurve.Evaluate(rate)) * C_ABSORB_JUMP_POWER;
        _TF_AbsorbBall->SetPosition(Lerp(start, goal(), _moveCurve.Evaluate(rate)) + VEC_UP * height);
        co_await NextFrame();
    }
    // Puts the ball exactly on the goal, whatever the curves gave for the last rate.
    _TF_AbsorbBall->SetPosition(goal());
    for (GameObject* part : _TF_AbsorbBall->GetGameObject().Children())
        part->SetActive(false);
    Destroy(&GetGameObject(), C_FinishDestroyTime);
}

void CaptureMonsterFieldView::Play(int animHash) {
    // Without an animator only the clip is skipped; the capture itself goes on.
    if (_AMT_Ball)
        _AMT_Ball->Play(animHash);
}

void CaptureMonsterFieldView::PlaySound(std::string_view soundName) {
    SoundManager::PlaySfx(soundName);
}

} // namespace Tavrel::ArcadeWorld::CaptureMonster
