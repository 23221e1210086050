#include "save_data/records/save_data_account.h"

#include <algorithm>

#include "save_data/record_reader.h"
#include "statics/data_base.h"
#include "statics/records/level_up_data_exp.h"
#include "statics/statics_helper.h"

namespace Tavrel::SaveData {

namespace {

using Halvora::Statics::DataBase;
using Halvora::Statics::LevelUpData_Exp;
using Halvora::Statics::StaticsHelper;

// The experience from the very start that the level needs; the table holds the level.
int ExperienceOf(int level) {
    const LevelUpData_Exp* row = DataBase::Get<LevelUpData_Exp>(level);
    return row ? row->RequireExp_Acc : 0;
}

// The highest level that the experience reaches.
int LevelReachedWith(int experience) {
    int level = 1;
    for (const LevelUpData_Exp* row : StaticsHelper::LevelUpRequireAccExpData_All()) {
        if (row->RequireExp_Acc <= experience) {
            level = std::max(level, row->id);
        }
    }
    return level;
}

} // namespace

void SaveData_Account::OnSave(JsonNode& node) const {
    node.Add(KEY_ISFIRSTGACHA, IsFirstGacha);
    node.Add(KEY_ISSECONDGACHA, IsSecondGacha);
    node.Add(KEY_GOLD, Gold);
    node.Add(KEY_GEM, Gem);
    node.Add(KEY_LEVEL, Level);
    node.Add(KEY_EXP_ACC, Exp_Acc);
    node.Add(KEY_STACKABLES, CollectionText::Serialize(StackableItems));
    node.Add(KEY_POWERSTONES, CollectionText::Serialize(PowerStones));
}

void SaveData_Account::OnLoad(RecordReader& node) {
    IsFirstGacha = node.ReadBool(KEY_ISFIRSTGACHA, true);
    IsSecondGacha = node.ReadBool(KEY_ISSECONDGACHA, true);
    Gold = node.ReadInt(KEY_GOLD);
    Gem = node.ReadInt(KEY_GEM);
    Level = node.ReadInt(KEY_LEVEL, 1);
    Exp_Acc = node.ReadInt(KEY_EXP_ACC);
    node.ReadCollection(KEY_STACKABLES, StackableItems);
    node.ReadCollection(KEY_POWERSTONES, PowerStones);

    BoundLevel(node);
    node.BoundAmounts(KEY_STACKABLES, StackableItems);
}

// The level and the experience are written together and agree. When one of them does not hold, it is worked out from
// the other; when neither does, from the experience.
void SaveData_Account::BoundLevel(RecordReader& node) {
    const int maxLevel = StaticsHelper::PlayerMaxLevel();
    if (maxLevel < 1) {
        return; // without the table nothing can be said
    }
    const auto holds = [&node](const char* key, int value, int lowest, int highest) {
        return !node.IsDamaged(key) && node.Bounded(key, value, lowest, highest) == value;
    };
    const bool isExpHeld = holds(KEY_EXP_ACC, Exp_Acc, 0, StaticsHelper::PlayerMaxExp_Acc());
    const bool isLevelHeld = holds(KEY_LEVEL, Level, 1, maxLevel);
    if (!isExpHeld && isLevelHeld) {
        Exp_Acc = ExperienceOf(Level);
        return;
    }
    Exp_Acc = std::clamp(Exp_Acc, 0, StaticsHelper::PlayerMaxExp_Acc());
    if (!isLevelHeld) {
        Level = LevelReachedWith(Exp_Acc);
    }
}

} // namespace Tavrel::SaveData
