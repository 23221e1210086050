#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "foundation/json_node.h"
#include "foundation/namespaces.h"
#include "statics/parser.h"

namespace Halvora::Statics {

// Loads the static tables. The resource "text/statics/versions" names each table with its version, in load order, and
// table T at version 3 is the resource "text/statics/T_3". Call Init before anything else.
class Helper {
public:
    using LoadingListener = std::function<void(bool isSuccess)>;

    static constexpr const char* POST_FIX = ".json";
    static constexpr const char* VERSION = "versions";
    static constexpr const char* DATA = "data";
    static constexpr const char* SEP = "/";

    static void Init(std::unique_ptr<IParser> parser);

    // Loads from the resources, and has told the callback when it returns.
    static void Load(const LoadingListener& callback);
    // False without a versions object. A table whose resource is missing is skipped.
    static bool LoadFromResources();
    static bool LoadData(std::string_view fileName, int version, std::string& loadedString);
    // Downloaded tables are not kept, so this does nothing.
    static void SaveToLocal(std::string_view /*fileName*/, int /*version*/, std::string_view /*loadedString*/) {}

    // Takes the versions from the server and downloads the known tables that do not ship at that version; false when
    // one of them fails. When the server gives no versions, it loads from the resources instead.
    static Routine Co_LoadFromServer(LoadingListener callback);
    // Empty when the build has no server.
    static std::string URL();

    // The versions of the last load; a missing node, and the empty text, when there are none.
    static const Util::JsonNode& staticVersionSet() { return _staticVersionSet; }
    static std::string staticVersions();

private:
    static bool TakeVersions(std::string_view text);
    static bool ParseShippedTable(const std::string& name);

    static inline std::unique_ptr<IParser> _parser;
    static inline Util::JsonNode _staticVersionSet;
};

} // namespace Halvora::Statics
