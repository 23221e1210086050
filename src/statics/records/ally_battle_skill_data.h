#pragma once

#include <string>

#include "statics/data.h"

namespace Halvora::Statics {

// A battle skill of allies, found by id.
struct AllyBattleSkillData : Data {
    static constexpr const char* TABLE_NAME = "AllyBattleSkillData";

    float CoolTime = 0;
    float MoveSpeedMult = 0;
    std::string Name;
    float SkillRange = 0;
};
BOOST_DESCRIBE_STRUCT(AllyBattleSkillData, (Data), (CoolTime, MoveSpeedMult, Name, SkillRange))

} // namespace Halvora::Statics
