#pragma once

#include "statics/enums/stackable_item_type.h"

#include <vector>

namespace Tavrel::ArcadeWorld::ForCharacter {

// How a load of one kind falls into pieces when it leaves the cargo: the amount of each, adding up to the load. Great
// loads of the first soul stone make `greatSoulStonePieces` pieces.
std::vector<int> SplitIntoPieces(E_StackableItemType kind, int amount, int greatSoulStonePieces);

} // namespace Tavrel::ArcadeWorld::ForCharacter
