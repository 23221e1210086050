/*
 * Works the game's screens by tapping buttons by name, and judges beforehand whether a visit to
 * the card screens pays. The managers are only read; purchases and equipping go through taps, and
 * the choice of card is made after the purchase so that it sees the new slot. Dismiss is the
 * common way out: it taps closing buttons until none can be tapped.
 */
#include "drive/autoplay/menus.h"

#include "battle/abilities/ability_list_element.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "progression/allies/ally_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/ally_data.h"
#include "statics/records/weapon_data.h"

#include <fmt/core.h>

namespace Drive {
namespace {

using namespace Tavrel;

// In order of preference.
constexpr std::string_view WAYS_OUT[] = {"BTN_Hatch_", "BTN_Confirm", "BTN_Close", "BTN_BgBlack"};
constexpr int MAX_TAPS = 60;
// For the next quest's text, and the camera's visit to its monsters.
constexpr double READING_SECONDS = 5;

GameObject* FindWayOut() {
    const std::vector<ReachableButton> buttons = UiSystem::ReachableButtons();
    // Names form the outer loop, so a hatch button anywhere on the screen goes before every
    // closing button.
    for (const std::string_view name : WAYS_OUT)
        for (const ReachableButton& button : buttons)
            if (button.object->Name().starts_with(name))
                return button.object;
    return nullptr;
}

struct Equipping {
    int id;
    int slot;
};

// The strongest card that is not in use, and the empty or weakest slot, if that is a gain.
template <class Manager>
std::optional<Equipping> BetterCard(const typename Manager::SlotList& slots,
                                    const std::function<int(int id)>& strength) {
    // No card counts as strength 0, so a card must be stronger than 0 to be chosen, and any such
    // card beats an empty slot.
    int bestId = Cards::NO_CARD;
    const auto strengthOf = [&](int id) { return id == Cards::NO_CARD ? 0 : strength(id); };
    for (const auto& [id, status] : Manager::OwnList())
        if (strengthOf(id) > strengthOf(bestId) &&
            std::ranges::none_of(slots, [&](auto slot) { return slot.second == id; }))
            bestId = id;

    const auto heldIn = [&](int slot) { return strengthOf(slots.ValueOr(slot, Cards::NO_CARD)); };
    // On a tie the lower slot stays. With slots of 30, empty and 50, a spare card of 20 goes to
    // slot 1; with 30, 40 and 50 there is no gain and the result is empty.
    int weakest = 0;
    for (int slot = 1; slot < Manager::UnlockedSlotCount(); ++slot)
        if (heldIn(slot) < heldIn(weakest))
            weakest = slot;
    return strengthOf(bestId) > heldIn(weakest) ? std::optional(Equipping{bestId, weakest}) : std::nullopt;
}

std::optional<Equipping> BetterAlly() {
    return BetterCard<AllyManager>(AllyManager::EquipingAllyId_List(), [](int id) {
        const auto* row = ForAlly::AllyKind::LookUp(id);
        return row ? row->AttackPower : 0;
    });
}

std::optional<Equipping> BetterSubWeapon() {
    return BetterCard<WeaponManager>(WeaponManager::EquipingWeaponId_SubList(), [](int id) {
        const auto* row = ForWeapon::WeaponKind::LookUp(id);
        // The main weapon counts as 0, so it is never proposed for a sub slot as well.
        return !row || id == WeaponManager::EquipingWeaponId_Main() ? 0 : row->Damage;
    });
}

template <class Manager>
bool WantsSlot() {
    // A slot is wanted only if a card would be left over even after buying it: with 2 slots, 4
    // cards are enough and 3 are not.
    const int slots = Manager::UnlockedSlotCount();
    return slots < Manager::SLOT_COUNT_LIMIT && slots + 1 < std::ssize(Manager::OwnList()) &&
           Manager::SLOT_SHOP.PriceOf(slots).IsAffordable();
}

// Does not ask whether the finger can reach the button, so it also finds cards scrolled out of
// view, which Controls::Tap then brings in.
GameObject* ActiveButton(std::string_view name) {
    for (const Button* button : Scene::FindComponents<Button>())
        if (button->GetGameObject().Name() == name)
            return &button->GetGameObject();
    return nullptr;
}

void Equip(Controls& controls, std::string_view cardKind, const std::optional<Equipping>& choice) {
    // Each tap depends on the one before: the card, then the equip button, then the slot. A null
    // button makes the first tap false and ends the chain.
    if (choice && controls.Tap(ActiveButton(fmt::format("{}_{}", cardKind, choice->id))) && controls.Tap("BTN_Equip"))
        controls.Tap(fmt::format("BTN_Select_{}", choice->slot));
}

} // namespace

bool Menus::Dismiss() {
    int taps = 0;
    // Closing one screen may uncover or open another, so the search starts over after each tap.
    // The limit keeps a screen that comes back every time from holding the run for ever.
    while (_controls.Tap(FindWayOut()))
        if (++taps == MAX_TAPS)
            throw DriveError("a screen will not close");
    return taps > 0;
}

bool Menus::ClaimQuest() {
    if (!_controls.Tap("BTN_Complete"))
        return false;
    _controls.Wait(READING_SECONDS);
    return true;
}

void Menus::Upgrade(E_AbilityType ability) {
    if (!_controls.Tap("BTN_Ability"))
        return;
    for (const AbilityListElement* row : Scene::FindComponents<AbilityListElement>())
        if (row->AbilityType() == ability && row->BTN_LevelUp)
            _controls.Tap(&row->BTN_LevelUp->GetGameObject());
    Dismiss();
}

bool Menus::ArrangeAllies() {
    // The need is settled before the screen is opened, so a call with nothing to gain costs no
    // taps.
    if ((!WantsSlot<AllyManager>() && !BetterAlly()) || !_controls.Tap("BTN_AllyInventory"))
        return false;
    if (WantsSlot<AllyManager>())
        _controls.Tap("BTN_Purchase");
    // Chosen only now, because a slot just bought is empty and would be the weakest.
    Equip(_controls, "Ally", BetterAlly());
    return Dismiss();
}

bool Menus::WantsToArrangeWeapons() {
    return WantsSlot<WeaponManager>() || BetterSubWeapon();
}

void Menus::ArrangeWeapons() {
    if (_controls.Tap("BTN_Weapons")) {
        if (WantsSlot<WeaponManager>())
            _controls.Tap("BTN_Purchase");
        Equip(_controls, "Weapon", BetterSubWeapon());
    }
    // Runs even if the first tap failed, since the smithy's screen was already open on entry.
    Dismiss();
}

void Menus::DrawWeapon() {
    if (_controls.Tap("BTN_WeaponDraw"))
        _controls.Tap("BTN_Draw_1");
    Dismiss();
}

} // namespace Drive
