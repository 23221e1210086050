#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "foundation/json_node.h"
#include "foundation/namespaces.h"
#include "foundation/ordered_map.h"

namespace Tavrel::SaveData {

using Halvora::Util::JsonNode;
using Halvora::Util::OrderedMap;

class RecordReader;

// One save file's worth of state. A record holds data only; its manager changes it and then reserves a save, so that a
// burst of changes costs one write. As it reads, a record bounds what it holds to what the tables hold, and works out
// what follows from a damaged member from the members that did read.
class SaveDataBase {
public:
    using Callback = std::function<void()>;

    static constexpr int SAVEDATA_VERSION = 1;
    static constexpr int CHECK_RESERVATION_LIFE_CYCLE = 10;
    static constexpr int LOOSY_SAVE_WATTING_FRAME_COUNT = 600;

    SaveDataBase() = default;
    SaveDataBase(const SaveDataBase&) = delete;
    SaveDataBase& operator=(const SaveDataBase&) = delete;
    virtual ~SaveDataBase() { _co.Stop(); }

    virtual std::string_view Filename() const = 0;

    // Asks for a write that many frames from now, at least one. Of two reservations the earlier wins.
    void ReserveSave(int waitingFrameCount = 1, Callback onSave = {});
    void ReserveLoosySave(Callback onSave = {}) { ReserveSave(LOOSY_SAVE_WATTING_FRAME_COUNT, std::move(onSave)); }
    void ReserveLoad(Callback onLoad = {});

    // Writes now. False when the write fails or the record has never been loaded; the reservation and its callbacks
    // then stay.
    bool Save();
    // Reads now. A member that is missing or damaged reads as its fallback, and a value outside what the tables hold
    // is bounded; both are reported in one error line, and the file, an empty one too, is kept under another name
    // before anything can replace it.
    void Load();
    // For a manager that finds what was read unusable: keeps a copy of the stored file before the next write replaces
    // it. Does nothing when nothing was read or the file is kept already.
    void KeepAside();

protected:
    // Adds the record's members to an empty object.
    virtual void OnSave(JsonNode& node) const = 0;
    // Only called when something is stored.
    virtual void OnLoad(RecordReader& node) = 0;

private:
    static constexpr int64_t NO_FRAME = -1;

    std::string VersionedName() const;
    void ReadStoredText(std::string_view text);
    void CheckReservation();
    Routine Co_CheckReservation();

    bool _isLoaded = false;
    bool _isStoredFileRead = false;
    bool _isStoredFileKept = false;
    RoutineHandle _co;
    int64_t _finishCheckFrame = 0;
    int64_t _nextSaveFrame = NO_FRAME;
    int64_t _nextLoadFrame = NO_FRAME;
    std::vector<Callback> _onSave;
    std::vector<Callback> _onLoad;
};

} // namespace Tavrel::SaveData
