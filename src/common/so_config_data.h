#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "foundation/namespaces.h"
#include "statics/enums/rarity.h"

namespace Engine {
struct Sprite;
}

namespace Tavrel::Common {

// The game-wide tuning asset: motion curves, which all run over 0..1, effect and UI colours, and the rarity pictures.
struct SO_ConfigData {
    static constexpr const char* RESOURCE_PATH = "ScriptableObjects/ConfigData";

    AnimationCurve Airborne_JumpCurve; // a knocked-up unit's height
    AnimationCurve Airborne_MoveCurve; // and its way along the ground
    AnimationCurve BowShot_MoveCurve;  // a lobbed bullet's way
    AnimationCurve BowShot_JumpCurve;  // and its height
    AnimationCurve HPBar_MinusCurve;   // the HP bar's trailing damage gauge

    Color MonsterBall_AbsorveEmissionColor;
    AnimationCurve MonsterBall_AbsorveMoveCurve;
    AnimationCurve MonsterBall_AbsorveYCurve;
    Color Enemy_Hit_Material_Color;
    Color Enemy_Hit_OutLine_Color;
    float Enemy_Hit_FX_DurationTime = 0.05f; // seconds
    Color Enemy_Dead_Material_Color;
    AnimationCurve ItemPopOutYCurve;   // the arc of a flying resource or food item
    AnimationCurve ItemPopOutRotCurve; // and its spin

    std::vector<Asset<Sprite>> UIFrame_Rarity;     // by E_Rarity number
    std::vector<Asset<Sprite>> UIIcon_Rarity;      // by E_Rarity number
    std::vector<Asset<Sprite>> UIIcon_PowerStones; // by stone index

    Color Color_Gold = Rgb(255, 222, 1);
    Color Color_Gem = Rgb(241, 49, 237);
    Color Color_RedError = Rgb(229, 27, 27);
    Color Color_OrangeDecreased = Rgb(255, 92, 25);
    Color Color_YellowCritical = Rgb(255, 245, 0);
    Color Color_YellowWarning = Rgb(255, 220, 0);
    Color Color_GrayUnable = Rgb(135, 135, 135);
    Color Color_White = Rgb(255, 255, 255);
    Color Color_Contents = Rgb(231, 231, 231);
    Color Color_GreenEmphasis = Rgb(128, 255, 105);
    Color Color_SummonHitBlue = Rgb(84, 239, 245);
    Color Color_PlayerHitRed = Rgb(245, 101, 101);

    Color Color_Common = Rgb(176, 176, 176);
    Color Color_Superior = Rgb(147, 233, 35);
    Color Color_Magic = Rgb(102, 210, 255);
    Color Color_Rare = Rgb(255, 155, 255);
    Color Color_Unique = Rgb(255, 180, 45);
    Color Color_Legendary = Rgb(80, 255, 191);
    Color Color_Ancient = Rgb(253, 110, 169);
    Color Color_Epic = Rgb(244, 146, 52);

    // Null, with an error line, when the asset is missing.
    static Asset<const SO_ConfigData> Load();

    // Color_RedError, with an error line, for NONE or a number that is no rarity.
    Color GetColorByRarity(E_Rarity rarity) const;

    // The sprite lists by an index from a table or a save: null, with an error line, when it is out of range.
    Asset<Sprite> RarityFrame(E_Rarity rarity) const;
    Asset<Sprite> RarityIcon(E_Rarity rarity) const;
    Asset<Sprite> PowerStoneIcon(int index) const;

private:
    static constexpr Color Rgb(float red, float green, float blue) { return {red / 255, green / 255, blue / 255}; }
};
BOOST_DESCRIBE_STRUCT(SO_ConfigData, (),
                      (Airborne_JumpCurve, Airborne_MoveCurve, BowShot_MoveCurve, BowShot_JumpCurve, HPBar_MinusCurve,
                       MonsterBall_AbsorveEmissionColor, MonsterBall_AbsorveMoveCurve, MonsterBall_AbsorveYCurve,
                       Enemy_Hit_Material_Color, Enemy_Hit_OutLine_Color, Enemy_Hit_FX_DurationTime,
                       Enemy_Dead_Material_Color, ItemPopOutYCurve, ItemPopOutRotCurve, UIFrame_Rarity, UIIcon_Rarity,
                       UIIcon_PowerStones, Color_Gold, Color_Gem, Color_RedError, Color_OrangeDecreased,
                       Color_YellowCritical, Color_YellowWarning, Color_GrayUnable, Color_White, Color_Contents,
                       Color_GreenEmphasis, Color_SummonHitBlue, Color_PlayerHitRed, Color_Common, Color_Superior,
                       Color_Magic, Color_Rare, Color_Unique, Color_Legendary, Color_Ancient, Color_Epic))

} // namespace Tavrel::Common

namespace Tavrel {
using Common::SO_ConfigData;
} // namespace Tavrel
