#pragma once

#include "common/manager_base.h"
#include "save_data/save_data_manager.h"

namespace Tavrel::Common {

// A manager over one save record. Until the record is bound there is none, and the manager answers neutrally. Shared
// bases such as the card collections stand between it and T, so it cannot name T as the only class to construct it.
template <class T, class Record>
class RecordManager : public ManagerBase<T> { // NOLINT(bugprone-crtp-constructor-accessibility)
public:
    static void ReserveSave() {
        if (Record* record = Data())
            record->ReserveSave(1);
    }

    static void ReserveLoosySave() {
        if (Record* record = Data())
            record->ReserveLoosySave();
    }

protected:
    static Record* Data() { return static_cast<RecordManager&>(ManagerBase<T>::_Instance())._saveData; }

    // The value of one of the record's fields, or its zero without a record.
    template <class Value>
    static Value Stored(Value Record::* field) {
        const Record* record = Data();
        return record ? record->*field : Value{};
    }

    // Reserves nothing. False without a record.
    template <class Value>
    static bool Store(Value Record::* field, Value value) {
        Record* record = Data();
        if (record)
            record->*field = value;
        return record != nullptr;
    }

    // For OnInit; false when the record is not registered.
    bool BindRecord() {
        _saveData = SaveDataManager::GetData<Record>();
        return _saveData != nullptr;
    }

    void OnRelease() override { _saveData = nullptr; }

    Record* _saveData = nullptr;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::RecordManager;
} // namespace Tavrel
