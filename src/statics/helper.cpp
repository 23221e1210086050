/*
 * Loads the static tables by way of a versions object, whose keys name the tables and whose
 * numbers pick the resource of each. The local path reads everything from the resources. The
 * server path downloads the versions, still prefers a table that ships at that version, and
 * downloads the rest. Both need the parser from Init and share _staticVersionSet, which
 * TakeVersions replaces.
 */
#include "statics/helper.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/http_request.h"
#include "foundation/build_setting.h"

namespace Halvora::Statics {

namespace {

using BuildTools::BuildSetting;
using Util::JsonNode;

constexpr std::chrono::seconds REQUEST_TIME_LIMIT{15};

bool ReadResource(std::string_view name, std::string& text) {
    const Asset<TextAsset> asset =
        Resources::TryLoad<TextAsset>(fmt::format("text{0}statics{0}{1}", Helper::SEP, name));
    if (!asset) {
        return false;
    }
    // Copied out first, because the asset is unloaded on the next line.
    text = asset->text;
    Resources::Unload(asset.get());
    return true;
}

// `body` lives in the awaiting routine, and is left empty when the request fails.
Routine Co_Download(std::string path, std::string* body) {
    if (Helper::URL().empty()) {
        co_return;
    }
    // The path "T/data" becomes URL() + "/T/data.json", and "versions" becomes URL() +
    // "/versions.json".
    HttpRequest request = HttpRequest::Get(Helper::URL() + Helper::SEP + path + Helper::POST_FIX, REQUEST_TIME_LIMIT);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    if (request.Succeeded()) {
        *body = request.Body();
    } else {
        Log::Warning("[Helper.Co_LoadFromServer] {}: {}", path, request.Error());
    }
}

void KeepVersionsText(std::string_view text) {
    const std::filesystem::path path = Application::DataFolder() / "versions.txt";
    Log::Info("path {}", path.string());
    // A failed write is only logged; the load goes on with the text in memory.
    if (const std::error_code error = Files::WriteDurably(path, text)) {
        Log::Error("[Helper.Co_LoadFromServer] {}: {}", path.string(), error.message());
    }
}

// Checks the outer shape only, so that a reply that is no JSON array counts as a failed download.
bool IsTableText(std::string_view text) {
    const std::optional<JsonNode> table = JsonNode::Parse(text);
    return table && table->IsArray();
}

void Tell(const Helper::LoadingListener& callback, bool isSuccess) {
    if (callback) {
        callback(isSuccess);
    }
}

} // namespace

void Helper::Init(std::unique_ptr<IParser> parser) {
    _parser = std::move(parser);
}

void Helper::Load(const LoadingListener& callback) {
    Tell(callback, LoadFromResources());
}

bool Helper::LoadFromResources() {
    std::string text;
    // The order matters: without a parser, the versions of the last load stay as they were.
    if (!_parser || !ReadResource(VERSION, text) || !TakeVersions(text)) {
        return false;
    }
    for (const std::string& name : _staticVersionSet.Keys()) {
        ParseShippedTable(name);
    }
    return true;
}

bool Helper::LoadData(std::string_view fileName, int version, std::string& loadedString) {
    return ReadResource(fmt::format("{}_{}", fileName, version), loadedString);
}

Routine Helper::Co_LoadFromServer(LoadingListener callback) {
    std::string versionsText;
    co_await Co_Download(VERSION, &versionsText);
    // A failed download leaves the text empty, which holds no versions object, so it ends up here
    // too. Load tells the callback itself, hence the return without another Tell.
    if (!_parser || !TakeVersions(versionsText)) {
        Load(callback);
        co_return;
    }
    KeepVersionsText(versionsText);

    bool isSuccess = true;
    // A copy: another load may replace the versions while this one waits.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<std::string> names = _staticVersionSet.Keys();
    for (const std::string& name : names) {
        // The names come from outside and become paths.
        if (!Parser::IsKnownTable(name) || ParseShippedTable(name)) {
            continue;
        }
        std::string tableText;
        co_await Co_Download(name + SEP + DATA, &tableText);
        if (IsTableText(tableText)) {
            _parser->ParseStatic(name, tableText);
        } else {
            Log::Error("[Helper.Co_LoadFromServer] The table {} could not be downloaded.", name);
            // One failed table marks the whole load as failed, but the remaining tables are still
            // tried.
            isSuccess = false;
        }
    }
    Tell(callback, isSuccess);
}

std::string Helper::URL() {
    const std::string store = BuildSetting::REMOTE_STATICS_URL();
    return store.empty() ? store : store + SEP + BuildSetting::CODE();
}

std::string Helper::staticVersions() {
    return _staticVersionSet.IsMissing() ? std::string() : _staticVersionSet.ToString();
}

bool Helper::TakeVersions(std::string_view text) {
    std::optional<JsonNode> versions = JsonNode::Parse(text);
    // A text that is no object clears the set, so versions of an earlier load do not linger.
    _staticVersionSet = versions && versions->IsObject() ? std::move(*versions) : JsonNode();
    return _staticVersionSet.IsObject();
}

// Callers must have checked _parser and taken the versions. False means that no resource exists
// for this version.
bool Helper::ParseShippedTable(const std::string& name) {
    std::string text;
    if (!LoadData(name, _staticVersionSet[name].AsInt(), text)) {
        return false;
    }
    _parser->ParseStatic(name, text);
    return true;
}

} // namespace Halvora::Statics
