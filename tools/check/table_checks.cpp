#include "check/table_checks.h"

#include "engine/core/log.h"
#include "statics/data_base.h"
#include "statics/helper.h"

namespace Check {

using namespace Halvora::Statics;
using Engine::Log;

int LoadTables() {
    Helper::Init(std::make_unique<Parser>());
    if (!Helper::LoadFromResources()) {
        Log::Error("[Check] text/statics/versions: missing, or not an object");
        return 0;
    }
    DataBase::SetInitialized();

    // The game passes over both of these without a word.
    const std::vector<std::string> names = Helper::staticVersionSet().Keys();
    for (const std::string& name : names) {
        const int version = Helper::staticVersionSet()[name].AsInt();
        if (!Parser::IsKnownTable(name))
            Log::Error("[Check] text/statics/versions: the game has no table \"{}\"", name);
        else if (std::string text; !Helper::LoadData(name, version, text))
            Log::Error("[Check] text/statics/{}_{}: no such file", name, version);
    }
    return static_cast<int>(names.size());
}

} // namespace Check
