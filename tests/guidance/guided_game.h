/*
 * Gives tests on a booted game short ways to find HUD widgets by path, tap them, report global
 * events and read stored records. Widget lookups start at the object of the running MainUI, so
 * they need a booted world, while StoreStep writes to storage before boot.
 */
#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "guidance/global_event_manager.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/hud/main_ui.h"
#include "support/booted_game.h"

#include <gmock/gmock.h>

namespace Testing {

// The booted game, with ways to reach its scene and its HUD as a player would.
class GuidedGame : public BootedGame {
protected:
    template <class Record>
    static std::unique_ptr<Record> Stored() {
        // A fresh record read from storage, apart from the one the game holds; changes to it reach
        // storage only through Save.
        auto record = std::make_unique<Record>();
        record->Load();
        return record;
    }

    // For Prepare.
    static void StoreStep(Tavrel::E_TutoProgress step) {
        const auto tutorial = Stored<Tavrel::SaveData_OnBoarding>();
        tutorial->IsFirstEnter = false;
        tutorial->TutoProgress = step;
        tutorial->Save();
    }

    static Engine::GameObject& Hud() { return Tavrel::WorldManager::MainUI()->GetGameObject(); }

    static Engine::GameObject& Widget(std::string_view path) {
        // A missing widget throws, so that a mistyped path cannot pass for a hidden widget in
        // Shows.
        Engine::GameObject* widget = Hud().Find(path);
        if (!widget)
            throw std::runtime_error("the HUD has no " + std::string(path));
        return *widget;
    }

    static bool Shows(std::string_view path) { return Widget(path).IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Widget(path).GetComponent<Engine::Text>()->GetText(); }

    // Null when the scene has no such object.
    static Engine::GameObject* Placed(std::string_view path) {
        // A root matches by its own name, anything deeper by its path from the root.
        for (Engine::GameObject* root : Engine::Scene::Roots())
            if (Engine::GameObject* found = root->Name() == path ? root : root->Find(path))
                return found;
        return nullptr;
    }

    void Tap(std::string_view path) {
        engine.RunSeconds(0.4);
        const auto button = Engine::UiSystem::Reach(Widget(path));
        // A failed ASSERT leaves only this function, so the calling test runs on without the tap.
        ASSERT_TRUE(button) << path << " cannot be reached";
        engine.Tap(button->point);
    }

    static void Count(Tavrel::E_GlobalEventType type, int count, int parameter = 0) {
        Tavrel::GlobalEventManager::AddEventCount(type, count, parameter);
    }

    static Tavrel::E_TutoProgress Step() { return Tavrel::OnBoardingManager::CurrentStep(); }
};

} // namespace Testing
