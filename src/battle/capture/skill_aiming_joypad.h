#pragma once

#include "battle/capture/skill_aim_able.h"
#include "characters/player/panel_joypad.h"

#include <vector>

namespace Tavrel::ForSkill {

// The stick that appears under the finger while the ball button is held. It tells its listeners, in the order in which
// they joined, when aiming begins, moves and finishes. Resting in the dead zone leaves the aim as it was.
class SkillAimingJoypad final : public PanelJoypad {
    DECLARE_COMPONENT(SkillAimingJoypad, PanelJoypad)

public:
    using Listeners = std::vector<Ref<ISkillAimAble>>;

    // Null, with an error line, until the scene's stick has been initialised.
    static SkillAimingJoypad* InstanceView();
    // True, with an error line, when there is NO stick.
    static bool CheckInitFinished();

    static const Listeners& AimAbleListeners() { return _aimAbleListeners; }
    static void SetAimAbleListeners(Listeners listeners) { _aimAbleListeners = std::move(listeners); }
    static void AddListener(ISkillAimAble* listener);
    static void RemoveListener(ISkillAimAble* listener);

    static void BeginSkillAiming(Vec3 initPlayerPos, Vec3 initUIPosition, Vec3 initAimingVector);
    static void FinishSkillAiming();

    bool Visible() const { return IsObjectActive(); }
    void SetVisible(bool visible) { SetObjectActive(visible); }

private:
    void OnInit() override { _instanceView = this; }
    void OnUpdateMoveFactor(float radian, float factor) override;

    static void Broadcast(void (ISkillAimAble::*notice)(const SkillAimingStatus&), const SkillAimingStatus& status);

    static inline Ref<SkillAimingJoypad> _instanceView;
    [[clang::no_destroy]] static inline Listeners _aimAbleListeners;
};

} // namespace Tavrel::ForSkill

namespace Tavrel {
using ForSkill::SkillAimingJoypad;
} // namespace Tavrel
