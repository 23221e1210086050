/*
 * Indexes the upgrade rows by group and then by level, so that a cost is found with two hash
 * lookups. PreloadDataIndex fills the index and Get only reads it, so before the preload each Get
 * reports a missing group.
 */
#include "statics/records/upgrade_data.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "statics/data_base.h"
#include "statics/enum_column.h"

namespace Halvora::Statics {

namespace {

using RowsByLevel = std::unordered_map<int, const UpgradeData*>;
std::unordered_map<int, RowsByLevel> _indexedData;

} // namespace

void UpgradeData::ParseJson() {
    ParseEnumColumn(*this, "RequireType", RequireType, RequireType_Enum);
}

void UpgradeData::PreloadDataIndex() {
    // Clearing first keeps pointers from an earlier load out of the index.
    _indexedData.clear();
    for (const UpgradeData* row : DataBase::GetValues<UpgradeData>(DataBase::TYPE_BY::ID)) {
        // When two rows share a group and level, the later one wins.
        _indexedData[row->Group][row->CurLevel] = row;
    }
}

const UpgradeData* UpgradeData::Get(int groupID, int curLevel) {
    const auto group = _indexedData.find(groupID);
    if (group == _indexedData.end()) {
        Log::Error("[WeaponUpgradeData.Get] 그룹 ID 에 해당하는 값이 없습니다! : groupID={0}", groupID);
        return nullptr;
    }
    const auto level = group->second.find(curLevel);
    if (level == group->second.end()) {
        Log::Error("[WeaponUpgradeData.Get] 해당 레벨에 대응되는 값이 없습니다! : groupID={0}, Level={1}", groupID,
                   curLevel);
        return nullptr;
    }
    return level->second;
}

} // namespace Halvora::Statics
