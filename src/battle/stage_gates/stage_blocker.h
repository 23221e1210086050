#pragma once

#include "common/time/game_timer.h"
#include "foundation/behaviour_base.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Tavrel::ArcadeWorld::Battle::StageBlock {

// The gate into a stage. It is open from the start when that stage is unlocked already; unlocked during play, it lifts
// while the camera visits it. While it is shut, touching it shows a notice. What blocks the way is up to its animators.
class StageBlocker final : public Halvora::Util::BehaviourBase {
    DECLARE_COMPONENT(StageBlocker, Halvora::Util::BehaviourBase)

public:
    static constexpr Vec3 NOTICE_TEXT_OFFSET{0, 3, 0};

    int TargetStage() const { return _targetStage; }
    bool IsOpened() const { return _isOpened; }
    void SetIsOpened(bool isOpened) { _isOpened = isOpened; }

    void Init(int unlockedStage);
    void CheckAndSetOpenned_Immediately(int unlockedStage);
    // Also opens when its stage has been passed over.
    void TryUnlock(int unlockedStage);
    void Open();

    void ShowNotice(Vec3 pos);
    void HideNotice();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Validate() const override;

private:
    Routine Co_Init();
    Routine Co_Open();
    void SetAnimatorFlag(std::string_view parameter);

    int _targetStage = 9999;
    std::vector<Ref<Animator>> _unlockAnimList;
    Ref<GameObject> _noticeText;
    bool _isOpened = false;
    GameTimer _noticeTimer;
};

} // namespace Tavrel::ArcadeWorld::Battle::StageBlock

namespace Tavrel {
using ArcadeWorld::Battle::StageBlock::StageBlocker;
} // namespace Tavrel
