/*
 * Defines the row type for sound effects, which adds no fields to those of Data and instead lists
 * the clip keys that the program refers to by name.
 */
#pragma once

#include "statics/data.h"
#include "statics/named_keys.h"

namespace Halvora::Statics {

// One sound effect. Its key is the name of its clip.
struct SoundData : Data {
    static constexpr const char* TABLE_NAME = "SoundData";

    STATICS_NAMED_KEYS(Foley_FootStep1, Foley_FootStep2, Foley_FootStep3, AbsorbItem, ItemGet, Heal_0, UI_ClearCargo,
                       LevelUp, Hit_Player, AreaOpened, PortalOpen, BA_Dagger1, BA_Dagger2, BA_Dagger3, BA_Sword1,
                       BA_Sword2, BA_Sword3, BA_MorningSstar, BA_CrossBow, BA_Gun1, BA_Gun2, BA_MagicWand, Hit_Sword,
                       Hit_Sword1, Hit_Sword2, Hit_Sword3, Hit_BA_Crossbow, UI_Open, UI_Close, UI_Weapons, UI_Equip,
                       UI_UnEquip, UI_Page, UI_Craft, UI_GachaGet, UI_GachaGet_Good, UI_LevelUp, UI_Purchase, UI_Done);
};
// The member list is empty because the struct declares no fields of its own; a new field has to be
// named here to be described.
BOOST_DESCRIBE_STRUCT(SoundData, (Data), ())

} // namespace Halvora::Statics
