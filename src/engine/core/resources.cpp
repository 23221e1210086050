#include "engine/core/resources.h"

#include "engine/core/log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <typeindex>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Failures are cached too, so that a bad path costs one look at the disk and one error line.
struct CacheEntry {
    Asset<void> asset;
    bool unreportedMissing = false;
};

using CacheOfKind = std::map<std::string, CacheEntry, std::less<>>;

std::vector<std::string> roots;
std::map<std::type_index, CacheOfKind> cache;

bool StaysInsideRoot(std::string_view path) {
    return !path.empty() && !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find('\0') == std::string_view::npos;
}

template <class Predicate>
std::size_t Forget(Predicate matches) {
    std::size_t count = 0;
    for (auto& [type, entries] : cache)
        count += std::erase_if(entries, [&](const auto& entry) { return matches(entry.second.asset); });
    return count;
}

} // namespace

Asset<TextAsset> TextAsset::FromFile(const std::string&, const std::string& file) {
    std::optional<std::string> text = Resources::ReadFile(file);
    return text ? std::make_shared<TextAsset>(TextAsset{std::move(*text)}) : nullptr;
}

void Resources::AddRoot(const std::string& folder) {
    roots.insert(roots.begin(), folder);
}

const std::vector<std::string>& Resources::Roots() {
    return roots;
}

void Resources::Unload(const void* asset) {
    Forget([asset](const Asset<void>& cached) { return cached && cached.get() == asset; });
}

void Resources::UnloadUnused() {
    // Dropping one asset may leave those that it held unused.
    while (Forget([](const Asset<void>& cached) { return cached.use_count() == 1; }) > 0) {
    }
}

std::optional<std::string> Resources::Locate(std::string_view path, std::span<const std::string_view> extensions) {
    if (!StaysInsideRoot(path))
        return std::nullopt;
    for (const std::string& root : roots) {
        for (const std::string_view extension : extensions) {
            std::string file = fmt::format("{}/{}{}", root, path, extension);
            std::error_code ignored;
            if (fs::is_regular_file(file, ignored))
                return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Locate(std::string_view path, std::string_view extension) {
    return Locate(path, std::span(&extension, 1));
}

std::vector<std::string> Resources::List(std::string_view extension) {
    std::set<std::string> paths;
    for (const std::string& root : roots) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, ignored)) {
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            if (relative.ends_with(extension))
                paths.insert(relative.substr(0, relative.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("[Resources] {}: cannot be read", file);
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

Asset<void> Resources::Fetch(const Kind& kind, std::string_view path, bool reportMissing) {
    CacheOfKind& entries = cache[kind.type];
    auto found = entries.find(path);
    if (found == entries.end()) {
        // Entered before it is read, so an asset that names itself finds null instead of recursing.
        found = entries.emplace(path, CacheEntry{}).first;
        if (const std::optional<std::string> file = Locate(path, kind.extensions))
            found->second.asset = kind.read(found->first, *file);
        else
            found->second.unreportedMissing = true;
    }
    if (reportMissing && std::exchange(found->second.unreportedMissing, false))
        Log::Error("[Resources] {}{}: no such file", path, kind.extensions.front());
    return found->second.asset;
}

} // namespace Engine
