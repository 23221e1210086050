#pragma once

#include "common/record_manager.h"
#include "engine/core/event.h"
#include "save_data/records/save_data_event.h"
#include "statics/enums/global_event_type.h"

#include <map>

namespace Tavrel::Quest {

// One report to the event counter, as its listeners see it.
class IEventParam {
public:
    virtual ~IEventParam() = default;

    virtual E_GlobalEventType GlobalEventTypeEnum() const = 0;
    virtual int EventParam() const = 0;
    virtual int LastIncreasedCount() const = 0;
    // The type's total with this report, whatever the parameter.
    virtual int AccumulatedCount() const = 0;
};

class EventParam_Basic final : public IEventParam {
public:
    EventParam_Basic(E_GlobalEventType eventType, int eventParam, int curIncreasedCount, int accumulatedCount)
        : _eventType(eventType),
          _eventParam(eventParam),
          _lastIncreasedCount(curIncreasedCount),
          _accumulatedCount(accumulatedCount) {}

    E_GlobalEventType GlobalEventTypeEnum() const override { return _eventType; }
    void SetGlobalEventTypeEnum(E_GlobalEventType eventType) { _eventType = eventType; }
    int EventParam() const override { return _eventParam; }
    void SetEventParam(int eventParam) { _eventParam = eventParam; }
    int LastIncreasedCount() const override { return _lastIncreasedCount; }
    void SetLastIncreasedCount(int count) { _lastIncreasedCount = count; }
    int AccumulatedCount() const override { return _accumulatedCount; }
    void SetAccumulatedCount(int count) { _accumulatedCount = count; }

private:
    E_GlobalEventType _eventType;
    int _eventParam;
    int _lastIncreasedCount;
    int _accumulatedCount;
};

// The saved count of everything the player has done, by type of event. Every system reports here, and the quests
// listen. Listeners are given as to an Event and run inside the report.
class GlobalEventManager final : public RecordManager<GlobalEventManager, SaveData_Event> {
public:
    using ListenerEvent = Event<E_GlobalEventType, const IEventParam&>;

    static void AddEventCount(E_GlobalEventType eventType, int count, int eventParam);
    static int GetEventCount(E_GlobalEventType eventType);

    static void RegistListener(auto... listener) { _listenerSet.Add(listener...); }
    static void UnregistListener(auto... listener) { _listenerSet.Remove(listener...); }

    static void RegistListener_WithType(E_GlobalEventType eventType, auto... listener) {
        _listenerSet_PerType[eventType].Add(listener...);
    }

    static void UnregistListener_WithType(E_GlobalEventType eventType, auto... listener) {
        if (const auto found = _listenerSet_PerType.find(eventType); found != _listenerSet_PerType.end())
            found->second.Remove(listener...);
    }

private:
    bool OnInit() override;

    static inline ListenerEvent _listenerSet;
    static inline std::map<E_GlobalEventType, ListenerEvent> _listenerSet_PerType;
};

} // namespace Tavrel::Quest

namespace Tavrel {
using Quest::GlobalEventManager;
using Quest::IEventParam;
} // namespace Tavrel
