/*
 * Guards a skill with a cool-down. Init reads the row and sets the timer's length, TryDoSkill
 * starts the timer and hands over to the subclass's DoSkill, and Update advances it in game time.
 */
#include "battle/skills/battle_skill_base.h"

#include "common/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "statics/records/ally_battle_skill_data.h"
#include "statics/statics_helper.h"

namespace Tavrel::BattleSkill {

DEFINE_COMPONENT(BattleSkillBase)

void BattleSkillBase::Init() {
    if (_isInitialized)
        return;
    _data = Halvora::Statics::StaticsHelper::GetAllyBattleSkillData(STATIC_DATA_ID());
    if (!_data) {
        Log::Error("[{0} - {1}] id에 해당하는 staic data를 받아오는데 실패하였음. {2}", "BattleSkillBase", "Init",
                   STATIC_DATA_ID());
        return;
    }
    _skillCoolTimer.SetRepeat(false);
    _skillCoolTimer.SetAlarmTime(_data->CoolTime);
    // Set only after the row was found, which is what lets a failed Init be repeated.
    _isInitialized = true;
}

bool BattleSkillBase::TryDoSkill(CharacterBase* hostUnit, IBattleTarget* target) {
    if (!hostUnit) {
        Log::Error("[BattleSkillBase - TryDoSkill] hostUnit 이 null 입니다!");
        return false;
    }
    if (!target) {
        Log::Error("[BattleSkillBase - TryDoSkill] targetUnit 이 null 입니다!");
        return false;
    }
    if (!TimeOver())
        return false;
    // Started only after all the checks, so a refused attempt does not lengthen the wait. It is
    // already running when DoSkill is entered.
    _skillCoolTimer.ReStartTimer();
    DoSkill(*hostUnit, *target);
    return true;
}

void BattleSkillBase::ApplyGlobalCoolTime() {
    // Only ever lengthens the wait: 0.3 s left becomes 1 s, while 4 s left stays 4 s.
    if (RemainTime() >= GLOBAL_COOL_TIME)
        return;
    _skillCoolTimer.SetRemainTime(GLOBAL_COOL_TIME);
    _skillCoolTimer.ResumeTimer();
}

float BattleSkillBase::SkillRange() const {
    return _data ? _data->SkillRange : 0;
}

void BattleSkillBase::Update() {
    _skillCoolTimer.ElapsedTime(TimeManager::deltaTime());
}

} // namespace Tavrel::BattleSkill
