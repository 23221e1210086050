/*
 * Keeps the ball count, which a new record takes from the table row for the current ability level,
 * so AbilityManager must be usable when one is constructed.
 */
#include "save_data/records/save_data_monster_ball.h"

#include "common/account/ability_manager.h"
#include "save_data/record_reader.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "statics/statics_helper.h"

namespace Tavrel::SaveData {

SaveData_MonsterBall::SaveData_MonsterBall() {
    const int level = AbilityManager::GetAbilityLevel(E_AbilityType::MonsterBallCount);
    if (const auto* row =
            Halvora::Statics::StaticsHelper::GetAbilityLevelUpCostData(E_AbilityType::MonsterBallCount, level)) {
        BallCount = row->EffectAmount;
    }
}

void SaveData_MonsterBall::OnSave(JsonNode& node) const {
    node.Add(KEY_BALL_COUNT, BallCount);
}

void SaveData_MonsterBall::OnLoad(RecordReader& node) {
    // Replaces the count set by the constructor, with 0 when the member does not read.
    BallCount = node.ReadInt(KEY_BALL_COUNT);
}

} // namespace Tavrel::SaveData
