#include "check/checks.h"

#include "check/asset_checks.h"
#include "check/content_checks.h"
#include "check/table_checks.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Check {
namespace {

struct NamedCheck {
    std::string_view subject;
    // Logs an error for each problem and returns how many things it looked at.
    int (*run)();
};

// Tables come first, so that a component's Validate can look up the rows it names.
constexpr NamedCheck CHECKS[] = {
    {"tables", LoadTables},
    {"settings", CheckSettings},
    {"pictures", CheckPictures},
    {"models", CheckModels},
    {"sounds", CheckSounds},
    {"animations", CheckAnimations},
    {"templates", CheckTemplates},
    {"scenes", CheckScenes},
    {"templates named in code", CheckNamedTemplates},
    {"monsters and allies", CheckMonsters},
    {"bullets, effects and clips", CheckBattle},
    {"collection rows", CheckCollections},
    {"abilities, levels and stages", CheckProgress},
    {"quests", CheckQuests},
    {"prices", CheckEconomy},
    {"placed objects", CheckPlacement},
    {"places to walk to", CheckWalking},
};

} // namespace

int RunAll() {
    const int errorsAtStart = Engine::Log::ErrorCount();
    for (const NamedCheck& check : CHECKS) {
        const int errorsBefore = Engine::Log::ErrorCount();
        const int count = check.run();
        const int problems = Engine::Log::ErrorCount() - errorsBefore;
        fmt::print("{:>5} {}: {}\n", count, check.subject, problems == 0 ? "ok" : fmt::format("{} problems", problems));
    }
    Engine::Scene::Shutdown();
    return Engine::Log::ErrorCount() - errorsAtStart;
}

} // namespace Check
