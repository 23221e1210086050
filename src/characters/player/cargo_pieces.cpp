/*
 * Splits a load into equal whole pieces, their number chosen by amount and kind.
 */
#include "characters/player/cargo_pieces.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

namespace {

int PieceCount(E_StackableItemType kind, int amount, int greatSoulStonePieces) {
    if (amount < 5)
        return amount;
    if (kind != E_StackableItemType::Stackable_SoulStone)
        return amount < 10 ? 5 : 10;
    if (amount < 20)
        return 5;
    return amount < 300 ? 20 : greatSoulStonePieces;
}

} // namespace

std::vector<int> SplitIntoPieces(E_StackableItemType kind, int amount, int greatSoulStonePieces) {
    const int count = PieceCount(kind, amount, greatSoulStonePieces);
    // Also keeps back() below from being called on an empty vector.
    if (count <= 0)
        return {};
    std::vector<int> pieces(count, amount / count);
    // The last piece takes the remainder: 23 in 10 pieces gives nine of 2 and one of 5.
    pieces.back() += amount % count;
    return pieces;
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
