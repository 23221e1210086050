/*
 * Serves chest rows by id; GetAllData returns a new vector, which the caller may sort or filter.
 */
#include "statics/records/chest_data.h"

#include "statics/row_lookup.h"

namespace Halvora::Statics {

const ChestData* ChestData::Get(int id) {
    return FindRowOrReport<ChestData>(id);
}

std::vector<const ChestData*> ChestData::GetAllData() {
    return DataBase::GetValues<ChestData>(DataBase::TYPE_BY::ID);
}

} // namespace Halvora::Statics
