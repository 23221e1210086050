#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Small settings by key. Every change is written to disk at once, so it survives a kill. A key that is missing reads
// as the fallback. A key that holds null or another type reads so too, and is damage: one error line names it, the
// file is kept aside as it was opened and then written without that key. Keys that nobody reads are kept as they are,
// whatever they hold, but for a value that the reader cannot hold (a number too large for a double, a string with a
// lone UTF-16 surrogate or bytes that are not UTF-8): that is damage of its key as soon as the file is opened.
class Preferences {
public:
    // Replaces the values with those of `file` and keeps them there from now on. With an empty path, or before the
    // first call, they live in memory only.
    static void Open(const std::filesystem::path& file);

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
};

} // namespace Engine
