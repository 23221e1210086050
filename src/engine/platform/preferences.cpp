#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path storeFile;
Json values = Json::object();
// The file as it was opened, until a damaged preference has had it kept aside.
std::optional<std::string> openedBytes;

void Write() {
    if (storeFile.empty())
        return;
    if (const std::error_code error =
            Files::WriteDurably(storeFile, values.dump(2, ' ', false, Json::error_handler_t::replace)))
        Log::Error("[Preferences] {}: cannot be written: {}", storeFile.string(), error.message());
}

void Store(std::string_view key, Json value) {
    Json& stored = values[key];
    if (stored == value)
        return;
    stored = std::move(value);
    Write();
}

bool IsStorable(const Json& value) {
    return value.is_number_integer() || value.is_string();
}

// Keeps the file as it was opened, and then writes it without the damaged preferences, which read as their fallbacks.
void Drop(const std::vector<std::string>& keys) {
    Log::Error("[Preferences] {}: preferences that cannot be read: {}", storeFile.string(),
               fmt::to_string(fmt::join(keys, ", ")));
    if (openedBytes && !storeFile.empty() && !Files::WriteAside(storeFile, *openedBytes))
        Log::Error("[Preferences] {}: cannot be kept aside", storeFile.string());
    openedBytes.reset();
    for (const std::string& key : keys)
        values.erase(key);
    Write();
}

// The value of the key when it has that type; a value of another type is damage.
template <class Check>
const Json* Find(std::string_view key, Check hasType) {
    const auto found = values.find(key);
    if (found == values.end())
        return nullptr;
    if (hasType(*found))
        return &*found;
    Drop({std::string(key)});
    return nullptr;
}

} // namespace

void Preferences::Open(const std::filesystem::path& file) {
    storeFile = file;
    values = Json::object();
    openedBytes.reset();

    std::error_code error;
    const std::optional<std::string> text = Files::Read(file, error);
    if (error == std::errc::no_such_file_or_directory)
        return;
    Json read = Json::parse(text.value_or(""), nullptr, false);
    if (!read.is_object()) {
        Files::MoveAside(file);
        Log::Error("[Preferences] {}: damaged; starting from the defaults", file.string());
        return;
    }
    values = std::move(read);
    openedBytes = text;
    std::vector<std::string> damaged;
    for (const auto& [key, value] : values.items())
        if (!IsStorable(value))
            damaged.push_back(key);
    if (!damaged.empty())
        Drop(damaged);
}

bool Preferences::HasKey(std::string_view key) {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* found = Find(key, [](const Json& value) { return value.is_number_integer(); });
    return found ? found->get<int>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* found = Find(key, [](const Json& value) { return value.is_string(); });
    return found ? found->get<std::string>() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, value);
}

} // namespace Engine
