/*
 * Keeps a saved running total for each type of event and passes each report on to listeners. A
 * report updates the total and reserves a save before it reaches anyone, so a listener that asks
 * for the count finds the report included. Listeners for all types hear it before those registered
 * for the one type.
 */
#include "guidance/global_event_manager.h"

#include "common/saturating.h"
#include "engine/core/log.h"

namespace Tavrel::Quest {
namespace {

// A building is saved on the next frame, and what waits for its event (the nests do) must not be left behind.
bool IsBuildEvent(E_GlobalEventType eventType) {
    using enum E_GlobalEventType;
    return eventType == Build || eventType == Build_SpecificBuilding || eventType == Build_BonFire ||
           eventType == Build_Smithy;
}

} // namespace

void GlobalEventManager::AddEventCount(E_GlobalEventType eventType, int count, int eventParam) {
    SaveData_Event* record = Data();
    if (!record)
        return;
    const int total = SaturatingAdd(GetEventCount(eventType), count);
    record->EventCountList[static_cast<int>(eventType)] = total;
    if (IsBuildEvent(eventType))
        ReserveSave();
    else
        ReserveLoosySave();

    _listenerSet.Raise(eventType, EventParam_Basic(eventType, eventParam, count, total));
    // The total is read again because a listener above may have reported the same type. If this
    // report made it 5 and such a listener added 1, the type's own listeners get 6 here.
    if (const auto found = _listenerSet_PerType.find(eventType); found != _listenerSet_PerType.end())
        found->second.Raise(eventType, EventParam_Basic(eventType, eventParam, count, GetEventCount(eventType)));
}

int GlobalEventManager::GetEventCount(E_GlobalEventType eventType) {
    const SaveData_Event* record = Data();
    // Without a record the count reads as 0, the same as for a type nobody has reported.
    return record ? record->EventCountList.ValueOr(static_cast<int>(eventType)) : 0;
}

bool GlobalEventManager::OnInit() {
    if (!BindRecord())
        Log::Warning("[GlobalEventManager - OnInit] ManagedData is null !");
    return _saveData != nullptr;
}

} // namespace Tavrel::Quest
