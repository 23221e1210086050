#include "drive/state_report.h"

#include "characters/player/player.h"
#include "characters/purifying/stone_torch.h"
#include "common/account/user_data_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "guidance/global_event_manager.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/allies/ally_manager.h"
#include "world/game_starter.h"
#include "world/world_manager.h"

#include <nlohmann/json.hpp>

namespace Drive {
namespace {

using namespace Tavrel;

Json Buttons() {
    Json buttons = Json::array();
    for (const ReachableButton& button : UiSystem::ReachableButtons()) {
        const Vec2 topLeft = FlipY({button.area.min.x, button.area.Max().y});
        buttons.push_back({{"name", button.object->Name()},
                           {"x", std::lround(topLeft.x)},
                           {"y", std::lround(topLeft.y)},
                           {"w", std::lround(button.area.size.x)},
                           {"h", std::lround(button.area.size.y)}});
    }
    return buttons;
}

Json ActiveQuests() {
    Json ids = Json::array();
    for (const auto& [id, quest] : QuestManager::ActiveQuestInstanceList())
        ids.push_back(id);
    return ids;
}

Json Hero(const Player& hero) {
    return {{"x", hero.Position().x},
            {"z", hero.Position().z},
            {"hp", hero.Hp()},
            {"state", EnumName(hero.CurrentState())}};
}

// Each torch with the knock-outs that it still needs; zero once it is lit.
Json Torches() {
    Json torches = Json::object();
    for (const StoneTorch* torch : Scene::FindComponents<StoneTorch>(true))
        torches[torch->GetGameObject().Name()] =
            torch->IsLit() ? 0 : std::max(torch->GoalKillCount() - torch->CurKillCount(), 1);
    return torches;
}

void AddGame(Json& state) {
    state["step"] = EnumName(OnBoardingManager::CurrentStep());
    state["level"] = UserDataManager::Level();
    state["stage"] = WorldManager::UnlockedStage();
    state["quests"] = ActiveQuests();
    if (const Player* hero = WorldManager::Player())
        state["hero"] = Hero(*hero);
    state["kills"] = GlobalEventManager::GetEventCount(E_GlobalEventType::Kill);
    state["allies"] = AllyManager::OwnList().size();
    state["torches"] = Torches();
}

} // namespace

Json StateReport() {
    Json state = {{"frame", Time::FrameCount()}, {"errors", Log::ErrorCount()}, {"buttons", Buttons()}};
    if (GameStarter::LoadFinished())
        AddGame(state);
    return state;
}

} // namespace Drive
