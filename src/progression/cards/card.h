#pragma once

#include "engine/core/asset.h"
#include "foundation/namespaces.h"
#include "save_data/status/collection_status.h"
#include "statics/records/upgrade_data.h"

#include <string>

namespace Engine {
struct Sprite;
}

namespace Tavrel::Cards {

using Halvora::Statics::UpgradeData;

// A weapon or an ally as the screens draw it. It is made afresh for every refresh, and not kept.
struct Card {
    E_Rarity rarity = E_Rarity::NONE;
    std::string_view name;
    std::string iconPath;
    int upgradeGroup = 0;
    int damage = 0;
    int damageGrowth = 0;
    // Null for one that is not owned, or is only shown as a reward.
    const SaveData::CollectionStatus* status = nullptr;
    bool isEquipped = false;

    // What its next level costs. Without a row it counts as being at its maximum.
    const UpgradeData* NextUpgrade() const;
    bool HasCardsForUpgrade() const;
};

// Null, with an error line, when there is no such sprite.
Asset<Sprite> LoadCardIcon(std::string_view path);

} // namespace Tavrel::Cards

namespace Tavrel {
using Cards::Card;
} // namespace Tavrel
