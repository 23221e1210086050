#pragma once

#include "statics/enums/item_type.h"
#include "statics/enums/rarity.h"
#include "statics/enums/stackable_item_type.h"

namespace Tavrel::Common {

// One reward or owned item, as item frames, reward lists and draw results show it.
struct ItemFormFillInfo {
    E_ItemType Type = E_ItemType::NONE;
    E_Rarity Rarity = E_Rarity::Common;
    int Id = -1; // weapon id, ally id or resource kind
    int Amount = -1;
    bool IsNew = false; // not owned before this gain
    bool IsBest = false;

    static ItemFormFillInfo CreateFillInfo_EXP(int expAmount) { return {.Type = E_ItemType::Exp, .Amount = expAmount}; }

    static ItemFormFillInfo CreateFillInfo_StackableItem(E_StackableItemType type, int amount) {
        return {.Type = E_ItemType::StackableItem, .Id = static_cast<int>(type), .Amount = amount};
    }

    static ItemFormFillInfo CreateFillInfo_Weapon(int id, E_Rarity rarity, bool isNew = false) {
        return {.Type = E_ItemType::Weapon, .Rarity = rarity, .Id = id, .Amount = 1, .IsNew = isNew};
    }

    static ItemFormFillInfo CreateFillInfo_Ally(int id, E_Rarity rarity, bool isNew = false) {
        return {.Type = E_ItemType::Ally, .Rarity = rarity, .Id = id, .Amount = 1, .IsNew = isNew};
    }

    bool operator==(const ItemFormFillInfo&) const = default;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::ItemFormFillInfo;
} // namespace Tavrel
