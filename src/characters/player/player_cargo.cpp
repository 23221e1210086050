/*
 * Moves goods between the world, the hero's cargo and the account. Picked-up pieces count as cargo
 * as soon as they start flying to the hero, and the bag or the back stack shows them. From there
 * they pay at purchase places, go home to the account, or are spilt when the hero dies. Emptying
 * works on a copy of the cargo, because the cargo itself is cleared along the way.
 */
#include "characters/player/player.h"

#include "battle/capture/capture_monster_manager.h"
#include "battle/cargo/cargo_manager.h"
#include "battle/effects/effect.h"
#include "characters/allies/field_ally_manager.h"
#include "characters/player/cargo_pieces.h"
#include "characters/player/player_bag_scale_controller.h"
#include "characters/purifying/purify_light.h"
#include "common/account/user_data_manager.h"
#include "common/haptic_util.h"
#include "common/sound/sound_manager.h"
#include "world/items/stack_place.h"
#include "world/items/stackable_item_base.h"
#include "world/items/stackable_item_helper.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

namespace {

void SpillPiece(E_StackableItemType kind, int amount, Vec3 position, bool tumbling) {
    StackableItemHelper::SpitOutFromHarvestableObject(kind, amount, 1, position, tumbling, 1);
}

// Returns a copy, so that callers can walk it while the cargo is cleared or refilled. A missing
// list counts as an empty one.
auto CopyOfCargo() {
    const auto* items = CargoManager::CargoItemList();
    return items ? *items : Halvora::Util::OrderedMap<int, int>();
}

// Asking the cargo for the amount would give the kind an entry, which its HUD shows as a 0.
bool IsCarried(E_StackableItemType kind) {
    const auto* items = CargoManager::CargoItemList();
    return items && items->ValueOr(static_cast<int>(kind)) > 0;
}

// Pays what there is, up to the wish: with 10 wanted and 4 carried it pays 4. A refused payment
// gives 0, so the result is what was really taken.
int PayFromCargo(E_StackableItemType kind, int wanted) {
    const int amount = std::min(wanted, CargoManager::GetStackableItemAmount(kind));
    return amount > 0 && CargoManager::TryPayStackableItem(kind, amount) ? amount : 0;
}

int PayFromAccount(E_StackableItemType kind, int wanted) {
    const int amount = std::min(wanted, UserDataManager::GetStackableItemAmount(kind));
    if (amount <= 0 || !UserDataManager::TryPayStackableItem(kind, amount))
        return 0;
    HapticUtil::Haptic(HapticType::LightImpact);
    return amount;
}

} // namespace

void Player::StartAbsorbingStackableItem(StackableItemBase& stackableItem) {
    if (!IsAlive())
        return;

    const E_StackableItemType kind = stackableItem.ItemType();
    // Takes only what fits and spills the rest at the hero's feet: of a piece of 10 with room for
    // 6, 6 are taken and 4 spilt.
    const int taken = std::min(stackableItem.Amount(), CargoManager::FreeRoom());
    if (const int rest = stackableItem.Amount() - taken; rest > 0) {
        SpillPiece(kind, rest, Position(), true);
        // A stacked piece credits its own amount at home, which must not count the rest a second time.
        stackableItem.SetAmount(taken);
    }
    // Counted now and not on arrival, so that pieces picked up while this one is in flight see the
    // reduced room.
    CargoManager::AddStackableItem(kind, taken);
    if (_isStacking && _stackPlace)
        _stackPlace->TryPush(&stackableItem, false);
}

// The cargo grew when the absorbing started; the bag only follows once the piece has arrived.
void Player::FinishAbsorbingStackableItem(StackableItemBase& /*stackableItem*/) {
    if (_bagScaleController)
        _bagScaleController->RefreshBagScale_WithBoingAction();
}

void Player::RespondRequestItemFromPurchasePlace(E_StackableItemType requestType, int requestAmount,
                                                 int& respondAmount) {
    // One request never mixes the sources. With 10 wanted, 3 carried and 50 in the account, it
    // gets 3; only a later request, with none carried, turns to the account. Asking this first
    // also means that PayFromCargo runs only for a kind that already has an entry.
    const bool carriesSome = IsCarried(requestType);
    respondAmount = carriesSome ? PayFromCargo(requestType, requestAmount) : PayFromAccount(requestType, requestAmount);
    if (respondAmount > 0)
        CargoManager::PlayComboSfx();
}

void Player::EnterHome(Transform* tf_HomeChest) {
    if (_isStacking)
        ClearCargo_StackingMode(tf_HomeChest);
    else
        CargoManager::ClearCargoToInventory();

    Heal(MaxHp());
    CreateEffect("FX_Heal");
    CaptureMonsterManager::RefillMonsterBall();
    if (FieldAllyManager* allies = FieldAllyManager::Instance())
        allies->ResponAllies();
    SoundManager::PlaySfx("Heal_0");
}

void Player::ClearCargo_StackingMode(Transform* tf_PopDest) {
    if (_stackPlace)
        _stackPlace->PopAll_ToInventoryPlace(tf_PopDest);
    // Nothing is credited here, as the stacked pieces bring their own amounts home.
    CargoManager::ClearAllStackableItem();
}

void Player::ClearCargo_ToHomePlaceChest(Vec3 chestBoxWorldPosition) {
    StartRoutine(Co_ClearCargo(chestBoxWorldPosition));
}

// Sends the load to the chest piece by piece and credits each one on arrival. The cargo is cleared
// before the first wait, so a second call in the meantime finds an empty load and can't credit the
// same goods twice. The position is taken by value because the routine outlives the call that
// started it.
Routine Player::Co_ClearCargo(Vec3 chestBoxWorldPosition) {
    constexpr int GREAT_SOUL_STONE_PIECES = 10;
    constexpr float SECONDS_BETWEEN_PIECES = 0.05F;

    const auto load = CopyOfCargo();
    if (!load.empty())
        SoundManager::PlaySfx("UI_ClearCargo");
    CargoManager::ClearAllStackableItem();
    if (_bagScaleController)
        _bagScaleController->RefreshBagScale_WithBoingAction();

    for (const auto& [number, amount] : load) {
        const auto kind = static_cast<E_StackableItemType>(number);
        // Captures by value, since a piece may land after the loop has gone on to another kind.
        const auto credit = [kind, chestBoxWorldPosition](int arrived) {
            StackableItemHelper::SetSpreadPoint_WorldPos(kind, chestBoxWorldPosition);
            UserDataManager::AddStackableItem(kind, arrived, false);
        };
        for (const int piece : SplitIntoPieces(kind, amount, GREAT_SOUL_STONE_PIECES)) {
            // Read anew for each piece, because the hero can walk on between them.
            const Vec3 start = TF_Center() ? TF_Center()->Position() : Position();
            // If no flight could be started, the piece is credited at once; the cargo no longer
            // holds it, so it would otherwise be lost.
            if (!StackableItemHelper::CreateAndArcTween(kind, piece, start, chestBoxWorldPosition, credit))
                credit(piece);
            // Spaces the pieces out: 10 of them take about half a second to leave.
            co_await WaitForSeconds(SECONDS_BETWEEN_PIECES);
        }
    }
}

void Player::SpitOutAndClear_AllCargoItem() {
    constexpr int GREAT_SOUL_STONE_PIECES = 30;
    for (const auto& [number, amount] : CopyOfCargo()) {
        const auto kind = static_cast<E_StackableItemType>(number);
        for (const int piece : SplitIntoPieces(kind, amount, GREAT_SOUL_STONE_PIECES))
            SpillPiece(kind, piece, Position(), false);
    }
    CargoManager::ClearAllStackableItem();
}

void Player::EnterSourceLight() {
    Heal(MaxHp());
    // Hangs the effect on the hero's centre, so that it moves along with the hero.
    if (const Effect* glow = CreateEffect("FX_Heal"); glow && TF_Center())
        glow->GetTransform().SetParent(TF_Center());
    SoundManager::PlaySfx("Heal_0");
    // Counts the lights instead of setting a flag, so lights may overlap: after entering two and
    // leaving one, the count is still 1. Each entry therefore needs exactly one ExitSourceLight.
    if (_lampLight)
        _lampLight->SetSourceLightEnterCount(_lampLight->SourceLightEnterCount() + 1);
}

void Player::ExitSourceLight() {
    if (_lampLight)
        _lampLight->SetSourceLightEnterCount(_lampLight->SourceLightEnterCount() - 1);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
