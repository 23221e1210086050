#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/core/readable_json.h"
#include "engine/platform/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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

// Parses the file as far as it reads. A member whose value the reader cannot hold (a number too large for a double, a
// string that had to be mended) could not be written back as it was: it is noted as damaged.
Json Parse(std::string_view text, std::vector<std::string>& damaged) {
    const ReadableJson readable = ReadableJson::Of(text);
    std::size_t strings = 0;
    std::string member;
    return Json::parse(
        readable.text,
        [&](int depth, Json::parse_event_t event, Json& parsed) {
            const bool isKey = event == Json::parse_event_t::key;
            if (isKey && depth == 1)
                member = parsed.get<std::string>();
            if (!isKey && !(event == Json::parse_event_t::value && parsed.is_string()))
                return true;
            const std::size_t string = strings++;
            if ((readable.IsMended(string) || readable.IsNumberMadeText(string)) && depth >= 1 &&
                std::ranges::find(damaged, member) == damaged.end())
                damaged.push_back(member);
            return true;
        },
        false);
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
    std::vector<std::string> damaged;
    Json read = Parse(text.value_or(""), damaged);
    if (!read.is_object()) {
        Files::MoveAside(file);
        Log::Error("[Preferences] {}: damaged; starting from the defaults", file.string());
        return;
    }
    values = std::move(read);
    openedBytes = text;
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
