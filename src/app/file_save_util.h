#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halvora::Core {

// The store of the player's files: one file to a name in the data folder, name and content optionally encoded so that
// they are not readable at a glance. A failed write leaves the old file whole, and a file that cannot be read is moved
// aside rather than left for the next write to replace; when even that fails, the next write keeps its bytes first and
// waits until it can. Every failure is one error line and a neutral result.
class FileSaveUtil {
public:
    static constexpr bool DEFAULT_ENCODE_OPTION = true;

    // True once the file is on the disk.
    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                     bool useEncodeData = DEFAULT_ENCODE_OPTION);
    // Empty when there is no such file or it is damaged.
    static std::string Load(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                            bool useEncodeData = DEFAULT_ENCODE_OPTION);

    // Without bytes, warns and writes nothing.
    static bool SaveBytes(std::string_view fileName, std::optional<std::span<const uint8_t>> data,
                          bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view fileName,
                                                         bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

    // For a reader that finds a file's text damaged: keep its bytes under a name that overwrites nothing.
    static void MoveAside(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
    static void CopyAside(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

    static std::filesystem::path PathOf(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
};

} // namespace Halvora::Core
