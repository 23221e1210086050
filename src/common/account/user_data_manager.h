#pragma once

#include "common/record_manager.h"
#include "engine/core/event.h"
#include "foundation/ordered_map.h"
#include "save_data/records/save_data_account.h"
#include "statics/enums/stackable_item_type.h"

namespace Tavrel::Common::ForUser {

// The account: what the player owns outside the cargo. Every change reserves a save and is announced.
class UserDataManager final : public RecordManager<UserDataManager, SaveData_Account> {
public:
    static inline Event<int> OnChangeGold;
    static inline Event<int> OnChangeGem;
    // Once for every level gained, in order.
    static inline Event<int> OnChangeLevel;
    // The kind and its new amount; not for gold and gems.
    static inline Event<E_StackableItemType, int> OnChangeStackableItem;
    // The accumulated experience as it was set, and the level.
    static inline Event<int, int> OnChangeExp_Acc;
    // The experience within the level, and the level.
    static inline Event<int, int> OnChangeExp;

    static int Gold();
    static void SetGold(int gold);
    static int Gem();
    static void SetGem(int gem);
    static int Level();
    static void SetLevel(int level);

    static int Exp_Acc();
    // Raises the level to match. At the table's maximum the experience is frozen.
    static void SetExp_Acc(int exp);
    static int Exp();
    static int TotalRequireExp();
    static void AddExp(int amount);

    // These two are written at once instead of by reservation.
    static bool IsFirstGacha();
    static void SetIsFirstGacha(bool isFirst);
    static bool IsSecondGacha();
    static void SetIsSecondGacha(bool isSecond);

    // Amounts by the number of their kind, without gold and gems.
    static const Halvora::Util::OrderedMap<int, int>* GetAllStackableItemAmount();
    static bool CheckStackableItemEatBefore(E_StackableItemType type);
    static int GetStackableItemAmount(E_StackableItemType type);
    static void SetStackableItem(E_StackableItemType type, int amount);
    // Gold is never added this way.
    static void AddStackableItem(E_StackableItemType type, int addAmount, bool isCollectEvent = true);
    static void AddStackableItems(const Halvora::Util::OrderedMap<E_StackableItemType, int>& addList,
                                  bool isCollectEvent = true);
    // All or nothing.
    static bool TryPayStackableItem(E_StackableItemType type, int payAmount);
    // There is always enough of Unknown, which stands for no cost.
    static bool CheckStackableItemEnough(E_StackableItemType type, int amount);

    static void AcquirePowerStone(int stoneIndex);
    static bool IsPowerStoneAcquired(int stoneIndex);
    static int PowerStoneCount();

private:
    bool OnInit() override;
    void OnRelease() override;

    static void SetAnnounced(int SaveData_Account::* field, int value, const Event<int>& event);
    static void SetAndSave(bool SaveData_Account::* flag, bool value);
    static bool RecalculateLevel_ByAccExp();
};

} // namespace Tavrel::Common::ForUser

namespace Tavrel {
using Common::ForUser::UserDataManager;
} // namespace Tavrel
