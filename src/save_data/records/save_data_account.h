#pragma once

#include "save_data/save_data_base.h"

namespace Tavrel::SaveData {

// The account: currencies, level and experience, resources and power stones.
class SaveData_Account final : public SaveDataBase {
public:
    static constexpr const char* KEY_ISFIRSTGACHA = "isFG";
    static constexpr const char* KEY_ISSECONDGACHA = "isSG";
    static constexpr const char* KEY_GOLD = "gold";
    static constexpr const char* KEY_GEM = "gem";
    static constexpr const char* KEY_LEVEL = "lv";
    static constexpr const char* KEY_EXP_ACC = "exp";
    static constexpr const char* KEY_STACKABLES = "stack";
    static constexpr const char* KEY_POWERSTONES = "stone";

    bool IsFirstGacha = true;  // the first weapon draw, which is fixed, is still to come
    bool IsSecondGacha = true; // and so is the second
    int Gold = 0;
    int Gem = 0;
    int Level = 1;
    int Exp_Acc = 0;                     // gathered since level 1
    OrderedMap<int, int> StackableItems; // amount by resource kind, gold and gems apart
    OrderedMap<int, bool> PowerStones;   // acquired, by stone index

    std::string_view Filename() const override { return "save_account"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
    void BoundLevel(RecordReader& node);
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Account;
} // namespace Tavrel
