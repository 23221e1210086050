#pragma once

#include <memory>

#include "save_data/save_data_base.h"
#include "save_data/status/weapon_status.h"

namespace Tavrel::SaveData {

// The owned weapons and which of them are equipped.
class SaveData_Weapon final : public SaveDataBase {
public:
    static constexpr const char* KEY_EQUIP_MAIN = "e_main";
    static constexpr const char* KEY_MAXSLOTCOUNT = "max_sc";
    static constexpr const char* KEY_NEXT_ACQUIRE_INDEX = "nai";
    static constexpr const char* KEY_EQUIP_SUBLIST = "e_list";
    static constexpr const char* KEY_OWNLIST = "o_list";

    int Equip_Main = -1;   // a weapon id, or -1
    int PutAway_Main = -1; // the weapon that is only out of the hand for now; it is saved as the main one
    int UnlockedSlotCount = 1;
    int NextAcquireIndex = 0;
    OrderedMap<int, int> Equip_SubList;                     // weapon id by sub slot
    OrderedMap<int, std::shared_ptr<WeaponStatus>> OwnList; // by weapon id

    std::string_view Filename() const override { return "save_weap"; }

private:
    void OnSave(JsonNode& node) const override;
    void OnLoad(RecordReader& node) override;
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveData_Weapon;
} // namespace Tavrel
