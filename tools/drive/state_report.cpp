#include "drive/state_report.h"

#include "battle/cargo/cargo_manager.h"
#include "characters/player/player.h"
#include "characters/purifying/stone_torch.h"
#include "common/account/user_data_manager.h"
#include "common/camera/camera_helper.h"
#include "common/camera/visit_frame.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "guidance/global_event_manager.h"
#include "guidance/quests/npc.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/quests/views/main_quest_view.h"
#include "guidance/quests/views/quest_popup_view.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/allies/ally_manager.h"
#include "ui_kit/widgets/hud_cover.h"
#include "world/game_starter.h"
#include "world/places/purchase_place.h"
#include "world/world_manager.h"

#include <nlohmann/json.hpp>

namespace Drive {
namespace {

using namespace Tavrel;

// Its top left corner and size, in pixels from the top left.
Json Area(const Rect& area) {
    const Vec2 topLeft = FlipY({area.min.x, area.Max().y});
    return {{"x", std::lround(topLeft.x)},
            {"y", std::lround(topLeft.y)},
            {"w", std::lround(area.size.x)},
            {"h", std::lround(area.size.y)}};
}

Json Buttons() {
    Json buttons = Json::array();
    for (const ReachableButton& button : UiSystem::ReachableButtons()) {
        Json entry = {{"name", button.object->Name()}, {"path", button.object->Path()}};
        entry.update(Area(button.area));
        buttons.push_back(std::move(entry));
    }
    return buttons;
}

// The widgets of the HUD that are drawn over the world.
Json Covers() {
    Json covers = Json::array();
    for (const Rect& cover : HudCover::Rects())
        covers.push_back(Area(cover));
    return covers;
}

// What the camera visits, if anything: its name, whether the camera has come to rest there, and where the screen
// shows the place's frame, when it has one in sight.
Json Visit() {
    const Transform* visited = CameraHelper::Visited();
    if (!visited)
        return nullptr;
    Json visit = {{"name", visited->GetGameObject().Name()}, {"settled", CameraHelper::IsSettled()}};
    const auto* frame = visited->GetGameObject().GetComponent<VisitFrame>();
    const Camera* camera = Camera::Main();
    const std::optional<Rect> shown =
        frame && camera ? frame->ShownRect([&](Vec3 point) { return camera->WorldToScreenPoint(point); })
                        : std::nullopt;
    if (shown)
        visit.update(Area(*shown));
    return visit;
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

// The name of the quest view that is open over the world, or null.
Json Popup() {
    for (const QuestPopupView* view : Scene::FindComponents<QuestPopupView>(true))
        if (view->GetGameObject().IsActiveInHierarchy())
            return view->GetGameObject().Name();
    for (const MainQuestView* view : Scene::FindComponents<MainQuestView>(true))
        if (view->GetGameObject().IsActiveInHierarchy())
            return view->GetGameObject().Name();
    return nullptr;
}

// Where each character who gives quests stands, by the character's name.
Json Givers() {
    Json givers = Json::object();
    for (const NPC* giver : Scene::FindComponents<NPC>(false)) {
        const GameObject& object = giver->GetGameObject();
        const GameObject& character = object.Parent() ? *object.Parent() : object;
        const Vec3 at = object.GetTransform().Position();
        givers[character.Name()] = {{"x", at.x}, {"z", at.z}};
    }
    return givers;
}

void Count(Json& owned, E_StackableItemType kind, const char* holder, int amount) {
    if (amount == 0)
        return;
    Json& kept = owned[std::string(EnumName(kind))][holder];
    kept = kept.is_number() ? kept.get<int>() + amount : amount;
}

// Each resource by where it is kept: the account, the cargo, and the purchase places, which have been paid what they
// have and what is still flying to them.
Json Owned() {
    Json owned = Json::object();
    Count(owned, E_StackableItemType::Stackable_Gold, "account", UserDataManager::Gold());
    Count(owned, E_StackableItemType::Stackable_Gem, "account", UserDataManager::Gem());
    if (const auto* account = UserDataManager::GetAllStackableItemAmount())
        for (const auto& [kind, amount] : *account)
            Count(owned, static_cast<E_StackableItemType>(kind), "account", amount);
    if (const auto* cargo = CargoManager::CargoItemList())
        for (const auto& [kind, amount] : *cargo)
            Count(owned, static_cast<E_StackableItemType>(kind), "cargo", amount);
    for (const PurchasePlace* place : Scene::FindComponents<PurchasePlace>(true)) {
        Count(owned, place->NeedCostType(), "paid", place->PaiedCost());
        Count(owned, place->NeedCostType(), "flying", place->UnitsInFlight());
    }
    return owned;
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
    state["owned"] = Owned();
    state["popup"] = Popup();
    state["givers"] = Givers();
    state["covers"] = Covers();
    state["visit"] = Visit();
}

} // namespace

Json StateReport() {
    Json state = {{"frame", Time::FrameCount()}, {"errors", Log::ErrorCount()}, {"buttons", Buttons()}};
    if (GameStarter::LoadFinished())
        AddGame(state);
    return state;
}

} // namespace Drive
