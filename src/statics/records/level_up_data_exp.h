#pragma once

#include "statics/data.h"

namespace Halvora::Statics {

// One level of the experience curve. Its id is the level.
struct LevelUpData_Exp : Data {
    static constexpr const char* TABLE_NAME = "LevelUpData_Exp";

    int RequireExp_Acc = 0; // experience from the very start that the level needs
};
BOOST_DESCRIBE_STRUCT(LevelUpData_Exp, (Data), (RequireExp_Acc))

} // namespace Halvora::Statics
