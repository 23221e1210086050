#pragma once

#include "statics/data.h"
#include "statics/enums/stackable_item_type.h"

namespace Halvora::Statics {

// The cost of one level of a weapon or ally upgrade group.
struct UpgradeData : Data {
    static constexpr const char* TABLE_NAME = "UpgradeData";

    int CurLevel = 0;
    int Exp = 0;
    int Group = 0;
    int RequireCost = 0;
    int RequireType = 0;

    Tavrel::E_StackableItemType RequireType_Enum{};

    void ParseJson() override;

    // Builds the index that Get reads. Call it once the tables are loaded.
    static void PreloadDataIndex();
    // Null, with an error line, when the group or the level is missing.
    static const UpgradeData* Get(int groupID, int curLevel);
};
BOOST_DESCRIBE_STRUCT(UpgradeData, (Data), (CurLevel, Exp, Group, RequireCost, RequireType, RequireType_Enum))

} // namespace Halvora::Statics
