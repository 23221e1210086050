/*
 * Converts the type columns of a quest's kind, condition and reward into enums, and serves quests
 * by id. The three raw numbers stay in the row beside their enums.
 */
#include "statics/records/quest_data.h"

#include "statics/enum_column.h"
#include "statics/row_lookup.h"

namespace Halvora::Statics {

void QuestData::ParseJson() {
    ParseEnumColumn(*this, "Quest_Type", Quest_Type, Quest_Type_Enum);
    ParseEnumColumn(*this, "Condition_Type", Condition_Type, Condition_Type_Enum);
    ParseEnumColumn(*this, "Reward_Type", Reward_Type, Reward_Type_Enum);
}

const QuestData* QuestData::Get(int id) {
    return FindRowOrReport<QuestData>(id);
}

std::vector<const QuestData*> QuestData::GetAllData() {
    return DataBase::GetValues<QuestData>(DataBase::TYPE_BY::ID);
}

} // namespace Halvora::Statics
