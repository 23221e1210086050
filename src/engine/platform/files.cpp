/*
 * Reads and replaces whole files through raw descriptors, and keeps damaged ones under new names.
 * A write goes to a temporary file, is flushed, and is then renamed over the target. The aside
 * methods record in unkeptFiles what they could not save, and WriteDurably settles that record
 * before it replaces the same path. This state is plain globals without a lock, so calls must not
 * overlap between threads.
 */
#include "engine/platform/files.h"

#include "engine/core/log.h"

#include <array>
#include <cerrno>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Step = Files::WriteStep;

std::function<bool(Step)> injectedFailure;
std::chrono::nanoseconds timeSpentWriting{0};
// The damaged files that could not be set aside when they were found, each with its bytes when they were at hand.
[[clang::no_destroy]] std::map<fs::path, std::optional<std::string>> unkeptFiles;

// The category has a single error, so message ignores the code.
class FilesCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int) const override {
        return "the damaged file is not replaced before its bytes can be kept aside";
    }
};

class OpenFile {
public:
    // O_CLOEXEC keeps the descriptor out of programs started later. The mode 0644 matters just
    // when O_CREAT makes a new file.
    OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile() {
        if (IsOpen())
            close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

// Must be called straight after the failure, before another call can overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool FailsAt(Step step) {
    if (!injectedFailure || !injectedFailure(step))
        return false;
    // Callers report failures through LastError, so an injected one has to leave an errno like a
    // real one.
    errno = ENOSPC;
    return true;
}

// A write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the other
// 6. An interrupted call is tried again.
bool WriteAll(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

// The flush must come before the rename; otherwise a power cut could leave the final name on a
// file whose bytes never reached the disk. Until the rename succeeds, the old file is untouched.
std::error_code WriteAndRename(const fs::path& temporary, const fs::path& path, std::string_view bytes) {
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen() || FailsAt(Step::Create))
        return LastError();
    if (FailsAt(Step::Write) || !WriteAll(file, bytes))
        return LastError();
    if (FailsAt(Step::Flush) || fsync(file.Descriptor()) != 0)
        return LastError();
    if (FailsAt(Step::Rename) || rename(temporary.c_str(), path.c_str()) != 0)
        return LastError();
    return {};
}

// Makes the rename itself outlast a power cut. Some file systems refuse; the file is whole either way.
void FlushFolder(const fs::path& folder) {
    const OpenFile directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen())
        fsync(directory.Descriptor());
}

// For "save.json" this tries "save.json.damaged", then "save.json.damaged2" and so on. A failed
// existence check counts as a free name, which also ends the loop.
fs::path FreeNameBeside(const fs::path& path) {
    std::error_code error;
    fs::path target = path.string() + ".damaged";
    for (int copy = 2; fs::exists(target, error); ++copy)
        target = path.string() + ".damaged" + std::to_string(copy);
    return target;
}

// False when the file's damaged bytes are still to be kept, which must not be written over.
bool KeepUnkeptBytes(const fs::path& path) {
    const auto unkept = unkeptFiles.find(path);
    if (unkept == unkeptFiles.end())
        return true;
    std::error_code error;
    // An entry without bytes means that they are still in the file itself. This is a copy because
    // WriteAside erases or overwrites the entry while the bytes are in use.
    const std::optional<std::string> bytes = unkept->second ? unkept->second : Files::Read(path, error);
    // The file is gone and no bytes were held, so nothing is left to protect and the write may go
    // ahead.
    if (!bytes && error == std::errc::no_such_file_or_directory) {
        unkeptFiles.erase(unkept);
        return true;
    }
    // WriteAside calls WriteDurably for the new name, which comes back here with a different path.
    // On success it also removes the entry for this one.
    const std::optional<fs::path> keptAs = bytes ? Files::WriteAside(path, *bytes) : std::nullopt;
    if (keptAs)
        Log::Warning("[Files] The damaged file {} is kept as {} before it is replaced", path.string(),
                     keptAs->string());
    return keptAs.has_value();
}

} // namespace

std::error_code Files::NotKeptAside() {
    // Error codes refer to their category and compare it by address, so there must be one lasting
    // object. The value is 1 because 0 would read as success.
    static const FilesCategory category;
    return {1, category};
}

std::error_code Files::WriteDurably(const fs::path& path, std::string_view bytes) {
    if (!KeepUnkeptBytes(path))
        return NotKeptAside();
    // Started after the damaged bytes are dealt with, as writing those aside adds its own time in
    // a nested call.
    const auto start = std::chrono::steady_clock::now();
    const fs::path temporary = path.string() + ".tmp";
    const std::error_code error = WriteAndRename(temporary, path, bytes);
    if (error)
        unlink(temporary.c_str());
    else
        FlushFolder(path.parent_path());
    timeSpentWriting += std::chrono::steady_clock::now() - start;
    return error;
}

// An empty file gives an empty string, not a missing value. A failed open skips the loop and is
// reported by the same LastError as a failed read.
std::optional<std::string> Files::Read(const fs::path& path, std::error_code& error) {
    error.clear();
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> chunk;
    while (file.IsOpen()) {
        const ssize_t count = read(file.Descriptor(), chunk.data(), chunk.size());
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    error = LastError();
    return std::nullopt;
}

std::optional<fs::path> Files::MoveAside(const fs::path& path) {
    std::error_code error;
    const fs::path target = FreeNameBeside(path);
    if (FailsAt(Step::Rename))
        error = LastError();
    else
        fs::rename(path, target, error);
    if (error) {
        // Leaves an existing entry alone, so bytes recorded earlier are not lost. A new entry
        // holds none, because the file still has them.
        unkeptFiles.try_emplace(path);
        return std::nullopt;
    }
    unkeptFiles.erase(path);
    return target;
}

std::optional<fs::path> Files::CopyAside(const fs::path& path) {
    std::error_code error;
    const std::optional<std::string> bytes = Read(path, error);
    // A missing file is recorded too; the next write finds it absent and clears the entry.
    if (!bytes)
        unkeptFiles.try_emplace(path);
    return bytes ? WriteAside(path, *bytes) : std::nullopt;
}

std::optional<fs::path> Files::WriteAside(const fs::path& path, std::string_view bytes) {
    const fs::path target = FreeNameBeside(path);
    if (WriteDurably(target, bytes)) {
        // The bytes are held in memory because the file at this path may already have other
        // content, so reading it later could keep the wrong ones.
        unkeptFiles.insert_or_assign(path, std::string(bytes));
        return std::nullopt;
    }
    unkeptFiles.erase(path);
    return target;
}

std::chrono::nanoseconds Files::TimeSpentWriting() {
    return timeSpentWriting;
}

// An empty function turns the injected failures off.
void Files::InjectWriteFailures(std::function<bool(WriteStep)> shouldFail) {
    injectedFailure = std::move(shouldFail);
}

} // namespace Engine
