/*
 * Gives each record its file handling and its delayed saves and loads. A reservation sets a target
 * frame and starts one routine per record on a shared host; the routine calls Save or Load once
 * the frame is due and ends some frames after the last target. Load has to run before Save will
 * write. Callbacks wait in lists and run once, after the write or read they were reserved for.
 */
#include "save_data/save_data_base.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "app/file_save_util.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "save_data/record_reader.h"
#include "save_data/save_owner.h"

namespace Tavrel::SaveData {

namespace {

using Halvora::Core::FileSaveUtil;
using Callbacks = std::vector<SaveDataBase::Callback>;

// Creates the host on first use, and again whenever the stored reference tests empty.
SaveOwner& Owner() {
    static Ref<SaveOwner> owner;
    if (!owner) {
        GameObject& host = GameObject::Create("SaveOwner");
        KeepAcrossScenes(host);
        owner = &host.AddComponent<SaveOwner>();
    }
    return *owner;
}

void Append(Callbacks& callbacks, SaveDataBase::Callback callback) {
    if (callback) {
        callbacks.push_back(std::move(callback));
    }
}

// What the reading found wrong, for one line after the record's name; empty when it found nothing. The members that do
// not read come last, so that the line ends with them.
std::string FindingsOf(const RecordReader& reader) {
    std::vector<std::string> findings;
    if (!reader.OutOfRangeValues().empty()) {
        std::vector<std::string> members;
        for (const RecordReader::OutOfRange& member : reader.OutOfRangeValues()) {
            // A member e_list with the values 12 and 15 is reported as "e_list (12, 15)".
            members.push_back(fmt::format("{} ({})", member.key, fmt::join(member.values, ", ")));
        }
        findings.push_back(fmt::format("holds values outside what the tables hold: {}", fmt::join(members, ", ")));
    }
    if (!reader.DamagedKeys().empty()) {
        findings.push_back(fmt::format("has members that cannot be read: {}", fmt::join(reader.DamagedKeys(), ", ")));
    }
    return fmt::to_string(fmt::join(findings, ", and "));
}

// The list is emptied first, so that a callback may reserve again.
void RunOnce(Callbacks& callbacks) {
    for (const SaveDataBase::Callback& callback : std::exchange(callbacks, {})) {
        callback();
    }
}

} // namespace

void SaveDataBase::ReserveSave(int waitingFrameCount, Callback onSave) {
    Append(_onSave, std::move(onSave));
    const int64_t now = Time::FrameCount();
    const int64_t target = now + std::max(waitingFrameCount, 1);
    // At frame 100, a save waiting for frame 700 moves up to 101 when one is reserved for the next
    // frame. A target already behind the current frame, NO_FRAME included, is replaced, since the
    // minimum would keep the old one.
    _nextSaveFrame = _nextSaveFrame >= now ? std::min(_nextSaveFrame, target) : target;
    CheckReservation();
}

void SaveDataBase::ReserveLoad(Callback onLoad) {
    Append(_onLoad, std::move(onLoad));
    // A load due in this very frame stays; moving it would let a call on every frame push it back
    // again and again.
    if (_nextLoadFrame != Time::FrameCount()) {
        _nextLoadFrame = Time::FrameCount() + 1;
    }
    CheckReservation();
}

bool SaveDataBase::Save() {
    // Writing before the first load would replace the stored progress with the initial values.
    if (!_isLoaded) {
        return false;
    }
    JsonNode node = JsonNode::Object();
    OnSave(node);
    if (!FileSaveUtil::Save(VersionedName(), node.ToString())) {
        return false;
    }
    // Cleared only after a successful write, so a failed one stays due, and before the callbacks,
    // so that a save reserved by one of them is not wiped.
    _nextSaveFrame = NO_FRAME;
    RunOnce(_onSave);
    return true;
}

void SaveDataBase::Load() {
    _isStoredFileRead = false;
    _isStoredFileKept = false;
    if (const std::string text = FileSaveUtil::Load(VersionedName()); !text.empty()) {
        ReadStoredText(text);
    } else if (std::error_code error; std::filesystem::exists(FileSaveUtil::PathOf(VersionedName()), error)) {
        // Nothing this version writes is empty.
        Log::Error("[SaveDataBase - Load] {} is empty. The record starts anew.", VersionedName());
        FileSaveUtil::MoveAside(VersionedName());
    }
    _nextLoadFrame = NO_FRAME;
    // Set even when nothing was stored or the text did not parse, or a new game could never save.
    _isLoaded = true;
    RunOnce(_onLoad);
}

void SaveDataBase::KeepAside() {
    // The flag is set only when a file was read, and the exchange lets just the first call copy.
    if (_isStoredFileRead && !std::exchange(_isStoredFileKept, true)) {
        FileSaveUtil::CopyAside(VersionedName());
    }
}

std::string SaveDataBase::VersionedName() const {
    return fmt::format("{0}_{1}", Filename(), SAVEDATA_VERSION);
}

void SaveDataBase::ReadStoredText(std::string_view text) {
    const std::optional<JsonNode> node = JsonNode::Parse(text);
    if (!node || !node->IsObject()) {
        Log::Error("[SaveDataBase - Load] {} is not a JSON object. The record starts anew.", VersionedName());
        FileSaveUtil::MoveAside(VersionedName());
        return;
    }
    // Set only past the parse check: a file that failed it has been moved aside already and leaves
    // nothing to copy.
    _isStoredFileRead = true;

    RecordReader reader(*node);
    OnLoad(reader);
    if (const std::string findings = FindingsOf(reader); !findings.empty()) {
        Log::Error("[SaveDataBase - Load] {} {}", VersionedName(), findings);
        KeepAside();
    }
}

void SaveDataBase::CheckReservation() {
    // With a save due at frame 700 the routine lives until 710, which leaves frames in which a
    // failed write is tried again.
    _finishCheckFrame = std::max(Time::FrameCount(), _nextSaveFrame) + CHECK_RESERVATION_LIFE_CYCLE;
    if (!_co.IsRunning()) {
        _co = Owner().StartRoutine(Co_CheckReservation());
    }
}

Routine SaveDataBase::Co_CheckReservation() {
    // NO_FRAME is -1, which any frame count exceeds, so it needs its own test.
    const auto isDue = [](int64_t frame) { return frame != NO_FRAME && Time::FrameCount() >= frame; };
    while (Time::FrameCount() < _finishCheckFrame) {
        co_await NextFrame();
        // Saving goes first, so that when both are due the load reads back the pending changes.
        if (isDue(_nextSaveFrame)) {
            Save();
        }
        if (isDue(_nextLoadFrame)) {
            Load();
        }
    }
}

} // namespace Tavrel::SaveData
