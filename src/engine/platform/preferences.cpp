#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path storeFile;
Json values = Json::object();

void Store(std::string_view key, Json value) {
    Json& stored = values[key];
    if (stored == value)
        return;
    stored = std::move(value);
    if (storeFile.empty())
        return;
    if (const std::error_code error =
            Files::WriteDurably(storeFile, values.dump(2, ' ', false, Json::error_handler_t::replace)))
        Log::Error("[Preferences] {}: cannot be written: {}", storeFile.string(), error.message());
}

} // namespace

void Preferences::Open(const std::filesystem::path& file) {
    storeFile = file;
    values = Json::object();

    std::error_code error;
    const std::optional<std::string> text = Files::Read(file, error);
    if (error == std::errc::no_such_file_or_directory)
        return;
    if (Json read = Json::parse(text.value_or(""), nullptr, false); read.is_object()) {
        values = std::move(read);
        return;
    }
    Files::MoveAside(file);
    Log::Error("[Preferences] {}: damaged; starting from the defaults", file.string());
}

bool Preferences::HasKey(std::string_view key) {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, value);
}

} // namespace Engine
