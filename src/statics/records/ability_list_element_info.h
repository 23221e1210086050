#pragma once

#include <string>

#include "statics/data.h"
#include "statics/enums/ability_type.h"

namespace Halvora::Statics {

// One entry of the ability list. Its id is the number of its E_AbilityType.
struct AbilityListElementInfo : Data {
    static constexpr const char* TABLE_NAME = "AbilityListElementInfo";

    std::string Desc;
    std::string IconName;
    int MaxLevel = 0;
    std::string Title;

    Tavrel::E_AbilityType AbilityType_Enum{};

    void ParseJson() override;
};
BOOST_DESCRIBE_STRUCT(AbilityListElementInfo, (Data), (Desc, IconName, MaxLevel, Title, AbilityType_Enum))

} // namespace Halvora::Statics
