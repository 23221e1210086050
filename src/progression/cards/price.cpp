/*
 * Checks, pays and displays a price by asking the account for its balance each time, so nothing is
 * cached here.
 */
#include "progression/cards/price.h"

#include "common/account/user_data_manager.h"
#include "common/so_config_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/items/stackable_item_helper.h"
#include "world/world_manager.h"

namespace Tavrel::Cards {

bool Price::IsAffordable() const {
    return UserDataManager::CheckStackableItemEnough(type, amount);
}

bool Price::TryPay() const {
    return UserDataManager::TryPayStackableItem(type, amount);
}

void Price::Show(Image& icon, Text& label) const {
    // Without a kind there is no icon to look up, but the amount is still written. A default price
    // therefore reads 999999 with no icon, in white because it counts as affordable.
    const bool hasKind = type != E_StackableItemType::Unknown;
    icon.SetEnabled(hasKind);
    if (hasKind)
        icon.SetSprite(StackableItemHelper::GetItemIcon(type));

    const SO_ConfigData& config = WorldManager::SO_Config();
    label.SetText(std::to_string(amount));
    label.SetColor(IsAffordable() ? config.Color_White : config.Color_RedError);
}

} // namespace Tavrel::Cards
