/*
 * Turns one timing event into a routine that fires a fixed number of shots over several frames.
 * The look direction is copied at the start, so a host that turns meanwhile does not bend the
 * stream.
 */
#include "battle/skills/sk_bluemon_breath.h"

#include "characters/character_base.h"
#include "common/time/time_manager.h"
#include "engine/scene/define_component.h"
#include "statics/records/bullet_data.h"
#include "statics/records/effect_data.h"

namespace Tavrel::BattleSkill {

using Halvora::Statics::BulletData;
using Halvora::Statics::EffectData;

DEFINE_COMPONENT(SK_Bluemon_Breath)

SK_Bluemon_Breath::SK_Bluemon_Breath()
    : AttackSkill({1005, BulletData::Bluemon_Breath_HitBox, Origin::RowAnchor, "FX_WindUp_Breath"}) {}

void SK_Bluemon_Breath::SendSkillTimingEvent(int /*timingIndex*/) {
    OnSkillEndRelease();
    if (_hostUnit)
        _breath = StartRoutine(Co_LaserCannon(_hostUnit->LookVector()));
}

void SK_Bluemon_Breath::OnSkillEndRelease() {
    // Empties the handle before stopping, so calling this with no breath running finds only an
    // empty handle.
    std::exchange(_breath, {}).Stop();
}

Routine SK_Bluemon_Breath::Co_LaserCannon(Vec3 lookVector) {
    _hostUnit->CreateEffect(EffectData::FX_Bluemon_Breath);

    int shots = 0;
    float elapsed = 0;
    float shotClock = 0;
    while (elapsed < skillDuration && shots < SHOT_COUNT) {
        if (shotClock <= 0) {
            // Added rather than assigned, so a late shot does not push back the next. On time, the
            // shots fall at 0, 0.2, 0.4, 0.6 and 0.8 s.
            shotClock += fireInterval;
            Fire(lookVector);
            ++shots;
        }
        elapsed += TimeManager::deltaTime();
        shotClock -= TimeManager::deltaTime();
        co_await NextFrame();
    }
    // Makes up for long frames: at 0.6 s a frame the loop ends after two shots, and the other
    // three are fired here at once.
    for (; shots < SHOT_COUNT; ++shots)
        Fire(lookVector);
    OnSkillEndRelease();
}

} // namespace Tavrel::BattleSkill
