/*
 * Loads the tuning asset from its resource path and answers lookups in it by rarity or by stone
 * index. The sprite getters share one bounds check, which turns a bad index into an error line and
 * a null sprite. The colour lookup does the same through its switch, with an error colour in place
 * of null.
 */
#include "common/so_config_data.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"

namespace Tavrel::Common {

namespace {

Asset<Sprite> SpriteAt(const std::vector<Asset<Sprite>>& sprites, int index, std::string_view listName) {
    // std::ssize is signed, so a negative index is compared as such. With three sprites, 0 to 2
    // pass, while -1 and 3 end in the error line.
    if (index < 0 || index >= std::ssize(sprites)) {
        Log::Error("[Config.{}] There is no sprite {}.", listName, index);
        return nullptr;
    }
    return sprites[index];
}

} // namespace

Asset<const SO_ConfigData> SO_ConfigData::Load() {
    return Resources::Load<SO_ConfigData>(RESOURCE_PATH);
}

Color SO_ConfigData::GetColorByRarity(E_Rarity rarity) const {
    switch (rarity) {
    case E_Rarity::Common:
        return Color_Common;
    case E_Rarity::Superior:
        return Color_Superior;
    case E_Rarity::Magic:
        return Color_Magic;
    case E_Rarity::Rare:
        return Color_Rare;
    case E_Rarity::Unique:
        return Color_Unique;
    case E_Rarity::Legendary:
        return Color_Legendary;
    case E_Rarity::Ancient:
        return Color_Ancient;
    case E_Rarity::Epic:
        return Color_Epic;
    default:
        Log::Error("[Config.GetColorByRarity] 정의되지 않은 레어도입니다. ={0}", EnumName(rarity));
        return Color_RedError;
    }
}

Asset<Sprite> SO_ConfigData::RarityFrame(E_Rarity rarity) const {
    // The enum's number is the position in the list, so reordering either one alone would give
    // wrong frames without any error.
    return SpriteAt(UIFrame_Rarity, static_cast<int>(rarity), "UIFrame_Rarity");
}

Asset<Sprite> SO_ConfigData::RarityIcon(E_Rarity rarity) const {
    return SpriteAt(UIIcon_Rarity, static_cast<int>(rarity), "UIIcon_Rarity");
}

Asset<Sprite> SO_ConfigData::PowerStoneIcon(int index) const {
    return SpriteAt(UIIcon_PowerStones, index, "UIIcon_PowerStones");
}

} // namespace Tavrel::Common
