#pragma once

#include "battle/capture/monster_ball.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "foundation/behaviour_base.h"

#include <functional>

namespace Engine {
class Animator;
}

namespace Tavrel::ArcadeWorld::CaptureMonster {

// The ball of one capture. Every two seconds it rolls its power against the monster's threshold: a lost roll frees the
// monster, a won one adds power, and one won at full power catches it. Then it destroys itself.
class CaptureMonsterFieldView final : public Halvora::Util::BehaviourBase, public IMonsterBall {
    DECLARE_COMPONENT(CaptureMonsterFieldView, Halvora::Util::BehaviourBase)

public:
    static constexpr float C_CheckIntervalSec = 2;
    static constexpr float C_FinishDestroyTime = 1.5F;
    static constexpr float C_ABSORB_DURATION = 0.5F;
    static constexpr float C_ABSORB_JUMP_POWER = 3;
    static const int ANIM_HASH_Catching, ANIM_HASH_Catching_gauge, ANIM_HASH_Fail, ANIM_HASH_Success;

    Event<> OnSuccess;
    Event<> OnFail;
    Event<float> OnRateChanged;

    Transform& TF_BallCenter() const override { return _TF_BallCenter ? *_TF_BallCenter : GetTransform(); }
    // May exceed 1; it is 1 for a monster without a threshold.
    float CurRate() const;

    void StartCapture(int huddlePower, int startPower, int ballPower, Transform* absorbTarget,
                      std::function<void()> onSuccess, std::function<void()> onFail);
    // One roll.
    bool CheckCaptureRate() const;
    void ContinueCapture();
    void SuccessCapture();
    void FailCapture();

    // For the ball's clips.
    void PlaySound(std::string_view soundName);
    // Has every part that it needs. Its maker makes no copy of a template that does not.
    bool IsComplete() const;
    void Validate() const override;

private:
    Routine Co_Roll();
    Routine Co_FlyToTarget();
    void Conclude(int animHash, const Event<>& outcome);
    void Play(int animHash);

    Ref<Transform> _TF_BallCenter;
    Ref<Transform> _TF_Ball;
    Ref<Transform> _TF_AbsorbBall;
    Ref<Animator> _AMT_Ball;
    AnimationCurve _absorbMoveCurve; // the height of the flight to the target
    AnimationCurve _moveCurve;       // and its way

    int _curPower = 0;
    int _ballPower = 0;
    int _huddlePower = 100;
    Ref<Transform> _absorbTarget;
};

} // namespace Tavrel::ArcadeWorld::CaptureMonster

namespace Tavrel {
using ArcadeWorld::CaptureMonster::CaptureMonsterFieldView;
} // namespace Tavrel
