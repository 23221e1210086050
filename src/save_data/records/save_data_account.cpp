#include "save_data/records/save_data_account.h"

#include "save_data/record_reader.h"

namespace Tavrel::SaveData {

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
}

} // namespace Tavrel::SaveData
