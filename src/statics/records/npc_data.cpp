/*
 * Serves quest givers by id, singly or all at once; the returned pointers refer to const rows.
 */
#include "statics/records/npc_data.h"

#include "statics/row_lookup.h"

namespace Halvora::Statics {

const NpcData* NpcData::Get(int id) {
    return FindRowOrReport<NpcData>(id);
}

std::vector<const NpcData*> NpcData::GetAllData() {
    return DataBase::GetValues<NpcData>(DataBase::TYPE_BY::ID);
}

} // namespace Halvora::Statics
