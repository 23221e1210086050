#pragma once

#include "common/record_manager.h"
#include "common/time/game_timer.h"
#include "engine/scene/routine.h"
#include "save_data/records/save_data_cargo.h"
#include "statics/enums/stackable_item_type.h"

namespace Tavrel::ArcadeWorld::Battle::Cargo {

// Amounts by the number of their kind.
using CargoItems = Halvora::Util::OrderedMap<int, int>;

// What the hero carries, up to a capacity, and the combo that raises the pitch of one pickup after another.
class CargoManager final : public RecordManager<CargoManager, SaveData_Cargo> {
public:
    static constexpr float _C_COMBO_RESET_DURATION = 1.0F;
    static constexpr int comboPitchRotationCount = 10;

    static inline Event<int> OnChangeMaxCargo;
    // Raised before CurCargo has caught up.
    static inline Event<const CargoItems*> OnChangeStackableItem;
    static inline Event<> OnEatWhenCargoMaxed;

    static int MaxCargo() { return Stored(&SaveData_Cargo::MaxCargo); }
    static void SetMaxCargo(int value);
    // A running total, which knows of a saved load only after ReCalculateCurCargoAmount.
    static int CurCargo() { return _curCargo; }
    static void SetCurCargo(int value) { _curCargo = value; }
    static void ReCalculateCurCargoAmount();
    static int TotalOf(const CargoItems& items);

    // Never negative, though a saved load may be above the capacity.
    static int FreeRoom();
    static bool CheckCargoMaxed() { return FreeRoom() == 0; }
    static bool CheckCargoEnough(int addAmount) { return MaxCargo() - CurCargo() >= addAmount; }
    static void CallEvent_EatWhenMaxed() { OnEatWhenCargoMaxed.Raise(); }

    // Null without a record.
    static const CargoItems* CargoItemList();
    // A kind that has no entry is given one of 0.
    static int GetStackableItemAmount(E_StackableItemType type);
    // Leaves CurCargo alone.
    static void SetStackableItem(E_StackableItemType type, int amount);
    // Stores what fits, and counts all of it as collected.
    static void AddStackableItem(E_StackableItemType type, int addAmount);
    // All or nothing.
    static bool TryPayStackableItem(E_StackableItemType type, int payAmount);
    static void ClearCargoToInventory();
    // Credits nothing.
    static void ClearAllStackableItem();

    // Climbs from 0 to 19, then goes round from 10.
    static int Combo_Pitch();
    static void AddSFXCombo();
    static void ResetCombo() { _combo = 0; }
    // The pickup sound at the combo's pitch; the combo rises with it.
    static void PlayComboSfx();

private:
    bool OnInit() override;
    void OnRelease() override;
    static Routine Co_AgeCombo();

    static inline int _curCargo = 0;
    static inline int _combo = 0;
    static inline GameTimer _comboResetTimer;
    bool _hasStartedCombo = false;
};

} // namespace Tavrel::ArcadeWorld::Battle::Cargo

namespace Tavrel {
using ArcadeWorld::Battle::Cargo::CargoManager;
} // namespace Tavrel
