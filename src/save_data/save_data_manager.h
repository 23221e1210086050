#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "save_data/save_data_base.h"

namespace Tavrel::SaveData {

// The registry of the save records, one of each class. It owns them until the process ends, so pointers to them may
// be kept, and works through them in the order of registration.
class SaveDataManager {
public:
    // While true, SaveAll writes nothing.
    static inline bool IsDoNotSave = false;

    // False, with a warning, for null or a second record of the same class.
    static bool TryRegistData(std::unique_ptr<SaveDataBase> data);

    // The record of exactly that class; null, with a warning, when there is none.
    static SaveDataBase* GetData(const std::type_info& type);
    template <class T>
    static T* GetData() {
        return static_cast<T*>(GetData(typeid(T)));
    }

    static void SaveAll();
    static void LoadAll();
    // The callback runs once every record has been written, or read, on the next frame.
    static void ReserveSaveAll(SaveDataBase::Callback onSave = {});
    static void ReserveLoadAll(SaveDataBase::Callback onLoad = {});
};

} // namespace Tavrel::SaveData

namespace Tavrel {
using SaveData::SaveDataManager;
} // namespace Tavrel
