/*
 * Reads and raises the ability levels in the saved record, which may be missing and is checked
 * before use. A raise stores the level before it tells the listeners, so they find the new one in
 * the record, and reserves a save at the end.
 */
#include "common/account/ability_manager.h"

#include "common/saturating.h"
#include "engine/core/log.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"

namespace Tavrel::Ability {
namespace {

constexpr int FIRST_LEVEL = 1;
constexpr int NO_LEVEL = -1;

} // namespace

const Halvora::Util::OrderedMap<int, int>* AbilityManager::GetAllAbilityLevel() {
    const SaveData_Ability* record = Data();
    if (!record)
        Log::Error("[AbilityInfo.GetLevel] SaveData_Ability가 로드되지 않았습니다!");
    return record ? &record->AbilityLevelDict : nullptr;
}

int AbilityManager::GetAbilityLevel(E_AbilityType abilityType) {
    if (!GetAllAbilityLevel())
        return NO_LEVEL;
    if (abilityType == E_AbilityType::None) {
        Log::Error("[AbilityInfo.GetLevel] E_AbilityType.None 타입의 Level을 받으려 합니다!");
        return NO_LEVEL;
    }
    // The subscript creates a missing entry, and the next line lifts it, or a stored level below
    // 1, to 1. A read can thus change the record, though it reserves no save.
    int& level = Data()->AbilityLevelDict[static_cast<int>(abilityType)];
    level = std::max(level, FIRST_LEVEL);
    return level;
}

void AbilityManager::IncreaseAbilityLevel(E_AbilityType abilityType) {
    SaveData_Ability* record = Data();
    if (!record)
        return Log::Error("[AbilityInfo.IncreaseLevel] SaveData_Ability가 로드되지 않았습니다!");
    if (abilityType == E_AbilityType::None)
        return Log::Error("[AbilityInfo.IncreaseLevel] E_AbilityType.None 타입의 Level을 상승시키려 합니다!");
    if (abilityType == E_AbilityType::MonsterBallCount && !OnBoardingManager::Visible_UI_MonsterBall())
        OnBoardingManager::SetVisible_UI_MonsterBall(true);

    // An ability without an entry reads as 1, so its first raise gives 2. At the largest int the
    // level stays put instead of wrapping.
    const int level = SaturatingAdd(GetAbilityLevel(abilityType), 1);
    record->AbilityLevelDict[static_cast<int>(abilityType)] = level;
    OnChangeAbilityLevel.Raise(abilityType, level);
    GlobalEventManager::AddEventCount(E_GlobalEventType::Upgrade, 1, 0);
    ReserveSave();
}

bool AbilityManager::OnInit() {
    if (!BindRecord())
        Log::Warning("[AbilityInfo - OnInit] ManagedData is null !");
    return _saveData != nullptr;
}

void AbilityManager::OnRelease() {
    RecordManager::OnRelease();
    // The event is static and outlives the manager's release, so its listeners are dropped here.
    OnChangeAbilityLevel.Clear();
}

} // namespace Tavrel::Ability
