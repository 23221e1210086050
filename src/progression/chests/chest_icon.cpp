/*
 * Puts a chest's sprite on an image, finding it by a path made from the chest's row: a PrefabName
 * of "Egg" would load "UserCurrency/Egg".
 */
#include "progression/chests/chest_icon.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "statics/records/chest_data.h"

namespace Tavrel::Chest {

using Halvora::Statics::ChestData;

void ShowChestIcon(Image& image, int chestID) {
    const ChestData* chest = ChestData::Get(chestID);
    if (!chest)
        return;
    const std::string path = std::string(PATH_CHEST_ICON) + chest->PrefabName;
    if (const Asset<Sprite> icon = Resources::TryLoad<Sprite>(path))
        image.SetSprite(icon);
    else
        Log::Error("경로에 파일이 없습니다! : {0}", path);
}

} // namespace Tavrel::Chest
