/*
 * Scans the experience table in the source folder for its highest level.
 */
#include "support/highest_level.h"

#include "support/paths.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Testing {

HighestLevel HighestLevel::OfTheTable() {
    std::ifstream file(SourceFolder() + "/assets/text/statics/LevelUpData_Exp_1.json");
    HighestLevel highest;
    // The first row is the header.
    const nlohmann::json rows = nlohmann::json::parse(file);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Rows may come in any order. A table with no id above 1 leaves the defaults, level 1 and
        // experience 0.
        if (rows[i]["id"].get<int>() > highest.level) {
            highest = {rows[i]["id"].get<int>(), rows[i]["RequireExp_Acc"].get<int>()};
        }
    }
    return highest;
}

} // namespace Testing
