#pragma once

#include <string>

#include "statics/data.h"

namespace Halvora::Statics {

// One building, found by key.
struct BuildingData : Data {
    static constexpr const char* TABLE_NAME = "BuildingData";

    std::string Name;
};
BOOST_DESCRIBE_STRUCT(BuildingData, (Data), (Name))

} // namespace Halvora::Statics
