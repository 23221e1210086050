#pragma once

#include <string>

#include "statics/data.h"

namespace Halvora::Statics {

// One stage of the world.
struct StageData : Data {
    static constexpr const char* TABLE_NAME = "StageData";

    std::string Name;
    int UnlockLevel = 0; // the account level that opens it
};
BOOST_DESCRIBE_STRUCT(StageData, (Data), (Name, UnlockLevel))

} // namespace Halvora::Statics
