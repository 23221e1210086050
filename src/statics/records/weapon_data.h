#pragma once

#include <string>

#include "statics/data.h"
#include "statics/enums/rarity.h"
#include "statics/enums/weapon_enums.h"

namespace Halvora::Statics {

// One weapon, found by id.
struct WeaponData : Data {
    static constexpr const char* TABLE_NAME = "WeaponData";

    float AtkRange = 0;
    float AtkSpeed = 0;
    int BA_Anim_Variation = 0;
    int Category = 0;
    int Damage = 0;
    int Damage_Growth = 0;
    std::string IconSprite;
    bool IsRanged = false;
    int MoveType = 0;
    std::string Name;
    std::string Prefab;
    std::string Prefab_AltHand;
    int Rarity = 0;
    std::string SkillDesc;
    int UpgradeGroup = 0; // a group of UpgradeData rows

    Tavrel::E_WeaponCategory Category_Enum{};
    Tavrel::E_WeaponMoveType MoveType_Enum{};
    Tavrel::E_Rarity Rarity_Enum{};

    WeaponData() = default;
    // A copy for one user to change. Damage_Growth, IconSprite, SkillDesc and UpgradeGroup are left out.
    explicit WeaponData(const WeaponData& other);
    WeaponData& operator=(const WeaponData&) = delete;

    void ParseJson() override;
};
BOOST_DESCRIBE_STRUCT(WeaponData, (Data),
                      (AtkRange, AtkSpeed, BA_Anim_Variation, Category, Damage, Damage_Growth, IconSprite, IsRanged,
                       MoveType, Name, Prefab, Prefab_AltHand, Rarity, SkillDesc, UpgradeGroup, Category_Enum,
                       MoveType_Enum, Rarity_Enum))

} // namespace Halvora::Statics
