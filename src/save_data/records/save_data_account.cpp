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
    IsFirstGacha = node[KEY_ISFIRSTGACHA].AsBool(true);
    IsSecondGacha = node[KEY_ISSECONDGACHA].AsBool(true);
    Gold = node[KEY_GOLD].AsInt();
    Gem = node[KEY_GEM].AsInt();
    Level = node[KEY_LEVEL].AsInt(1);
    Exp_Acc = node[KEY_EXP_ACC].AsInt();
    node.ReadCollection(KEY_STACKABLES, StackableItems);
    node.ReadCollection(KEY_POWERSTONES, PowerStones);
}

} // namespace Tavrel::SaveData
