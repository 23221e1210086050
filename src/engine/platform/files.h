#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

// Whole-file reading and writing for the player's data. A write either replaces the file completely and reaches the
// disk, or leaves the old file as it was. A damaged file whose bytes could not be set aside when it was found is not
// replaced before they are: the next write to it keeps them first, and waits while that fails.
class Files {
public:
    enum class WriteStep { Create, Write, Flush, Rename };

    // Writes a temporary file beside `path`, flushes it to disk and renames it. Returns what went wrong, if anything:
    // `NotKeptAside()` when `path` holds damaged bytes that still cannot be set aside.
    [[nodiscard]] static std::error_code WriteDurably(const std::filesystem::path& path, std::string_view bytes);
    static std::error_code NotKeptAside();

    // No value when the file cannot be read; `error` then says why (`no_such_file_or_directory` for a missing one).
    static std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& error);

    // Renames a damaged file to the first free name of `path`.damaged, `path`.damaged2, ... and returns that name. When
    // that fails, the next write to `path` keeps the file's bytes first.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
    // As MoveAside, but the file also stays where it is.
    static std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& path);
    // As CopyAside, for bytes that the file held before it was written again.
    static std::optional<std::filesystem::path> WriteAside(const std::filesystem::path& path, std::string_view bytes);

    // Real time spent in WriteDurably since the process began.
    static std::chrono::nanoseconds TimeSpentWriting();

    // `shouldFail` is asked at each step of every write, and at the rename of MoveAside; true makes that step fail as a
    // full disk or a read-only folder would.
    static void InjectWriteFailures(std::function<bool(WriteStep)> shouldFail);
};

} // namespace Engine
