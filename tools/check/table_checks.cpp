/*
 * Loads the static tables and logs what is wrong with them, then tries the settings assets.
 * LoadTables first fills Helper and DataBase, then checks the listed names and files, and last
 * compares the raw text of each table type with the rows in DataBase. A failed load ends it at
 * once with a count of 0.
 */
#include "check/table_checks.h"

#include "common/so_config_data.h"
#include "engine/core/log.h"
#include "foundation/build_setting.h"
#include "statics/data_base.h"
#include "statics/helper.h"
#include "statics/tables.h"

namespace Check {

using namespace Halvora::Statics;
using Engine::Log;
using Halvora::Util::JsonNode;

namespace {

// The argument serves only to name the row type; its value is not read.
template <class Row>
void CheckRows(const Row&) {
    std::string text;
    Helper::LoadData(Row::TABLE_NAME, Helper::staticVersionSet()[Row::TABLE_NAME].AsInt(), text);
    const JsonNode table = JsonNode::Parse(text).value_or(JsonNode());
    // The first child is the header, so a table with rows has at least two children. Shorter ones
    // skip the named keys as well.
    if (table.Children().size() < 2)
        return;

    const size_t rowCount = table.Children().size() - 1;
    const JsonNode& header = table.Children().front();
    // If 10 rows of text leave 9 ids in DataBase, one was missing or repeated; the count cannot
    // tell which.
    if (header.HasKey("id") && DataBase::GetIds<Row>().size() != rowCount)
        Log::Error("[Check] {}: an id is missing or repeated", Row::TABLE_NAME);
    if (header.HasKey("key") && DataBase::GetKeys<Row>().size() != rowCount)
        Log::Error("[Check] {}: a key is missing or repeated", Row::TABLE_NAME);

    if constexpr (requires { Row::NAMED_KEYS; })
        for (const char* key : Row::NAMED_KEYS)
            if (!DataBase::ContainsKey<Row>(key))
                Log::Error("[Check] {}: there is no row \"{}\"", Row::TABLE_NAME, key);
}

} // namespace

int LoadTables() {
    Helper::Init(std::make_unique<Parser>());
    // The reader reports each bad cell as it loads the table, here as in the game.
    if (!Helper::LoadFromResources()) {
        Log::Error("[Check] text/statics/versions: missing, or not an object");
        return 0;
    }
    DataBase::SetInitialized();

    // The game passes over both of these without a word.
    const std::vector<std::string> names = Helper::staticVersionSet().Keys();
    // A file is looked for only when the table name is known, so each name gives at most one error
    // here.
    for (const std::string& name : names) {
        const int version = Helper::staticVersionSet()[name].AsInt();
        if (!Parser::IsKnownTable(name))
            Log::Error("[Check] text/statics/versions: the game has no table \"{}\"", name);
        else if (std::string text; !Helper::LoadData(name, version, text))
            Log::Error("[Check] text/statics/{}_{}: no such file", name, version);
    }
    boost::mp11::mp_for_each<Tables>([](const auto& columns) { CheckRows(columns); });
    return static_cast<int>(names.size());
}

int CheckSettings() {
    using Halvora::BuildTools::BuildSetting;
    // The list evaluates each load even when an earlier one gives null, and the result is the
    // number tried, 3.
    const auto loaded = {BuildSetting::Load(false) != nullptr, BuildSetting::Load(true) != nullptr,
                         Tavrel::SO_ConfigData::Load() != nullptr};
    return static_cast<int>(loaded.size());
}

} // namespace Check
