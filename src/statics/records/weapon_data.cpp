/*
 * Copies a weapon row field by field and hands its three enum columns to ParseEnumColumn.
 */
#include "statics/records/weapon_data.h"

#include "statics/enum_column.h"

namespace Halvora::Statics {

// Fields missing from this list take their in-class defaults, 0 or an empty string. A field added
// to the struct is likewise not copied until it is named here.
WeaponData::WeaponData(const WeaponData& other)
    : Data(other),
      AtkRange(other.AtkRange),
      AtkSpeed(other.AtkSpeed),
      BA_Anim_Variation(other.BA_Anim_Variation),
      Category(other.Category),
      Damage(other.Damage),
      IsRanged(other.IsRanged),
      MoveType(other.MoveType),
      Name(other.Name),
      Prefab(other.Prefab),
      Prefab_AltHand(other.Prefab_AltHand),
      Rarity(other.Rarity),
      Category_Enum(other.Category_Enum),
      MoveType_Enum(other.MoveType_Enum),
      Rarity_Enum(other.Rarity_Enum) {}

void WeaponData::ParseJson() {
    ParseEnumColumn(*this, "Rarity", Rarity, Rarity_Enum);
    ParseEnumColumn(*this, "MoveType", MoveType, MoveType_Enum);
    ParseEnumColumn(*this, "Category", Category, Category_Enum);
}

} // namespace Halvora::Statics
