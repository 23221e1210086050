/*
 * Converts the three enum columns of a monster row; both drop slots go through the same enum type.
 */
#include "statics/records/enemy_data.h"

#include "statics/enum_column.h"

namespace Halvora::Statics {

void EnemyData::ParseJson() {
    ParseEnumColumn(*this, "DropItemType", DropItemType, DropItemType_Enum);
    ParseEnumColumn(*this, "DropItemType2", DropItemType2, DropItemType2_Enum);
    ParseEnumColumn(*this, "BattleAttitude", BattleAttitude, BattleAttitude_Enum);
}

} // namespace Halvora::Statics
