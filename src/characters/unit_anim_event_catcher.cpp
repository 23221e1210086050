/*
 * Hands the events of a unit's animation clips to the unit, or to the TimeManager for slow motion.
 * SetHostUnit must come first, because without a host no event has an effect.
 */
#include "characters/unit_anim_event_catcher.h"

#include "characters/character_base.h"
#include "common/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

DEFINE_COMPONENT(UnitAnimEventCatcher, SendTimingActionEvent, CreateEffect, PlaySound, PlayRandomSound_4,
                 StartSlowMotion, EndSlowMotion, TerminateState, Disappear)

void UnitAnimEventCatcher::SetHostUnit(CharacterBase* hostUnit) {
    _hostUnit = hostUnit;
}

void UnitAnimEventCatcher::SendTimingActionEvent(int param) {
    if (_hostUnit)
        _hostUnit->DoTimingEvent(param);
}

void UnitAnimEventCatcher::CreateEffect(std::string_view effectName) {
    if (_hostUnit)
        _hostUnit->CreateEffect(effectName);
}

void UnitAnimEventCatcher::PlaySound(std::string_view effectName) {
    if (_hostUnit)
        _hostUnit->PlaySound(effectName);
}

void UnitAnimEventCatcher::PlayRandomSound_4(std::string_view effectName) {
    if (_hostUnit)
        _hostUnit->PlayRandomSound_4(effectName);
}

void UnitAnimEventCatcher::StartSlowMotion(float timeScaleMult) {
    // A span so long that EndSlowMotion is expected to cut it short. A clip that starts slow
    // motion needs the closing event too.
    constexpr float UNTIL_ENDED = 999;
    if (RequireHost())
        TimeManager::StartSlowMotion(UNTIL_ENDED, timeScaleMult);
}

void UnitAnimEventCatcher::EndSlowMotion() {
    if (RequireHost())
        TimeManager::EndSlowMotion();
}

// An accepted skill leaves SkillAttackState with no end of its own, so the attack's clip has to
// send this event.
void UnitAnimEventCatcher::TerminateState() {
    if (_hostUnit)
        _hostUnit->TerminateState();
}

void UnitAnimEventCatcher::Disappear() {
    if (_hostUnit)
        _hostUnit->DeadDisappear();
}

// Used where the call doesn't go to the host itself. The other handlers drop their event without a
// log line.
bool UnitAnimEventCatcher::RequireHost() const {
    if (!_hostUnit)
        Log::Error("UnitAnimEventParser : hostUnit 이 Null 입니다!!");
    return _hostUnit != nullptr;
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
