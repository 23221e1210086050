/*
 * Relays the aiming stick's input to a shared list of listeners. The static calls act on the one
 * stick that OnInit registered, and do nothing but log when there is none. A begin notice carries
 * the positions of hero and button, while updates and the finish carry just angle and strength and
 * leave the positions at zero.
 */
#include "battle/capture/skill_aiming_joypad.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ForSkill {

DEFINE_COMPONENT(SkillAimingJoypad)

SkillAimingJoypad* SkillAimingJoypad::InstanceView() {
    if (!_instanceView)
        Log::Error("[SkillAimingJoypad - Instance] (씬에서 바인딩 되지 않았습니다!)");
    return _instanceView;
}

bool SkillAimingJoypad::CheckInitFinished() {
    if (InstanceView())
        return false;
    Log::Error("[SkillAimingManager] InstanceView 가 null 입니다!");
    return true;
}

void SkillAimingJoypad::AddListener(ISkillAimAble* listener) {
    // Joining twice has no effect, so a listener gets each notice once.
    if (std::ranges::find(_aimAbleListeners, listener, &Ref<ISkillAimAble>::Get) == _aimAbleListeners.end())
        _aimAbleListeners.emplace_back(listener);
}

void SkillAimingJoypad::RemoveListener(ISkillAimAble* listener) {
    std::erase(_aimAbleListeners, listener);
}

void SkillAimingJoypad::BeginSkillAiming(Vec3 initPlayerPos, Vec3 initUIPosition, Vec3 initAimingVector) {
    if (CheckInitFinished())
        return;
    // With x before z, atan2 measures from +Z toward +X: (0, 0, 1) gives 0 and (1, 0, 0) gives a
    // quarter turn, pi/2. Aiming begins at full strength, 1. Listeners are told before BeginInput,
    // so that they have begun before the stick's input does.
    Broadcast(&ISkillAimAble::BeginSkillAiming,
              {initPlayerPos, initUIPosition, std::atan2(initAimingVector.x, initAimingVector.z), 1});
    _instanceView->SetVisible(true);
    _instanceView->BeginInput();
}

void SkillAimingJoypad::OnUpdateMoveFactor(float radian, float factor) {
    if (!CheckInitFinished())
        Broadcast(&ISkillAimAble::UpdateSkillAiming, {.Radian = radian, .Factor = factor});
}

void SkillAimingJoypad::FinishSkillAiming() {
    if (CheckInitFinished())
        return;
    _instanceView->SetVisible(false);
    // The finish repeats the stick's last deflection, so a listener need not have kept the latest
    // update.
    const Deflection last = _instanceView->CurrentDeflection();
    Broadcast(&ISkillAimAble::FinishSkillAiming, {.Radian = last.radian, .Factor = last.factor});
}

// By index, since a listener may join or leave meanwhile.
void SkillAimingJoypad::Broadcast(void (ISkillAimAble::*notice)(const SkillAimingStatus&),
                                  const SkillAimingStatus& status) {
    // The size is read again on each pass, so a listener that joins during a notice still receives
    // it. Entries whose Ref has become empty are passed over.
    for (std::size_t index = 0; index < _aimAbleListeners.size(); ++index)
        if (ISkillAimAble* listener = _aimAbleListeners[index])
            (listener->*notice)(status);
}

} // namespace Tavrel::ForSkill
