/*
 * Keeps the save records in one process-wide list and passes save and load requests on to each.
 * Records have to be registered before they can be looked up or included in a bulk operation. The
 * direct calls work through the list at once, while the reserved ones leave the timing to each
 * record and count the completions.
 */
#include "save_data/save_data_manager.h"

#include "engine/core/log.h"
#include "foundation/type_name.h"

namespace Tavrel::SaveData {

namespace {

using Callback = SaveDataBase::Callback;
using Halvora::Util::ShortTypeName;

// Never destroyed: managers and running checkers point into it to the very end.
std::vector<std::unique_ptr<SaveDataBase>>& Records() {
    static auto& records = *new std::vector<std::unique_ptr<SaveDataBase>>;
    return records;
}

SaveDataBase* Find(const std::type_info& type) {
    for (const auto& entry : Records()) {
        // Compares the dynamic class exactly, so asking for a base class does not find a record
        // derived from it.
        if (SaveDataBase& record = *entry; typeid(record) == type) {
            return &record;
        }
    }
    return nullptr;
}

bool HasRecords(std::string_view operation) {
    if (Records().empty()) {
        Log::Warning("[SaveDataManager - {}] Invalid access !", operation);
    }
    return !Records().empty();
}

void ReserveAll(std::string_view operation, Callback onDone, void (*reserve)(SaveDataBase&, Callback)) {
    // With no records nothing would ever count down, so the callback runs at once and the caller
    // is not left waiting.
    if (!HasRecords(operation)) {
        if (onDone) {
            onDone();
        }
        return;
    }
    // Each record gets its own copy of this callback, but the copies share one counter through the
    // pointer. With three records it goes 3, 2, 1, 0, and the last to finish runs onDone. A record
    // whose write fails keeps its callback, so onDone waits for it.
    const Callback countDown = [remaining = std::make_shared<size_t>(Records().size()), onDone = std::move(onDone)] {
        if (--*remaining == 0 && onDone) {
            onDone();
        }
    };
    for (const auto& record : Records()) {
        reserve(*record, countDown);
    }
}

} // namespace

bool SaveDataManager::TryRegistData(std::unique_ptr<SaveDataBase> data) {
    if (!data) {
        Log::Warning("[SaveDataManager - OnTryRegistData] Data is null !");
        return false;
    }
    if (const SaveDataBase& record = *data; Find(typeid(record))) {
        Log::Warning("[SaveDataManager - OnTryRegistData] {0} is already contains !", ShortTypeName(typeid(record)));
        return false;
    }
    Records().push_back(std::move(data));
    return true;
}

SaveDataBase* SaveDataManager::GetData(const std::type_info& type) {
    if (!HasRecords("OnGetData")) {
        return nullptr;
    }
    SaveDataBase* record = Find(type);
    if (!record) {
        Log::Warning("[SaveDataManager - OnGetData] {0} is not contained !", ShortTypeName(type));
    }
    return record;
}

void SaveDataManager::SaveAll() {
    if (IsDoNotSave || !HasRecords("OnSave")) {
        return;
    }
    // A record that fails or was never loaded does not stop the others.
    for (const auto& record : Records()) {
        record->Save();
    }
}

void SaveDataManager::LoadAll() {
    if (!HasRecords("OnLoad")) {
        return;
    }
    // Load runs the record's callbacks inside this loop, so they must not register records:
    // growing the vector would invalidate the iteration.
    for (const auto& record : Records()) {
        record->Load();
    }
}

void SaveDataManager::ReserveSaveAll(Callback onSave) {
    ReserveAll("OnReserveSaveAll", std::move(onSave),
               [](SaveDataBase& record, Callback done) { record.ReserveSave(1, std::move(done)); });
}

void SaveDataManager::ReserveLoadAll(Callback onLoad) {
    ReserveAll("OnReserveLoadAll", std::move(onLoad),
               [](SaveDataBase& record, Callback done) { record.ReserveLoad(std::move(done)); });
}

} // namespace Tavrel::SaveData
