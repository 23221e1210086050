/*
 * Pairs the two numeric enum columns of an ally row with their typed twins, and serves rows by id,
 * one at a time or all together.
 */
#include "statics/records/ally_data.h"

#include "statics/enum_column.h"
#include "statics/row_lookup.h"

namespace Halvora::Statics {

void AllyData::ParseJson() {
    ParseEnumColumn(*this, "Rarity", Rarity, Rarity_Enum);
    ParseEnumColumn(*this, "UnitSize", UnitSize, UnitSize_Enum);
}

const AllyData* AllyData::Get(int id) {
    return FindRowOrReport<AllyData>(id);
}

std::vector<const AllyData*> AllyData::GetAllData() {
    return DataBase::GetValues<AllyData>(DataBase::TYPE_BY::ID);
}

} // namespace Halvora::Statics
