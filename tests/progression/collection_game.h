#pragma once

#include "common/account/user_data_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "progression/hud/main_ui.h"
#include "support/booted_game.h"

#include <gmock/gmock.h>

namespace Testing {

// The real game, with what the tests of the collections and their screens have in common.
class CollectionGame : public BootedGame {
protected:
    static Tavrel::MainUI& Hud() { return *Tavrel::WorldManager::MainUI(); }

    static void Give(Tavrel::E_StackableItemType type, int amount) {
        Tavrel::UserDataManager::SetStackableItem(type, amount);
    }
    static int Held(Tavrel::E_StackableItemType type) { return Tavrel::UserDataManager::GetStackableItemAmount(type); }

    // Binds the manager to its record afresh, as a new launch would.
    template <class Manager>
    static void Relaunch() {
        Manager::TryRelease();
        Manager::TryInit();
    }

    static bool IsShown(std::string_view path) {
        const Engine::GameObject* object = Hud().GetGameObject().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->IsActiveInHierarchy();
    }

    static std::string TextOf(std::string_view path) {
        const Engine::GameObject* object = Hud().GetGameObject().Find(path);
        return object ? object->GetComponent<Engine::Text>()->GetText() : "(no such object)";
    }

    // Through the pointer, once any opening motion is over.
    void Tap(std::string_view path) {
        engine.RunSeconds(0.3);
        Engine::GameObject* object = Hud().GetGameObject().Find(path);
        ASSERT_NE(object, nullptr) << path;
        const auto button = Engine::UiSystem::Reach(*object);
        ASSERT_TRUE(button) << path << " cannot be pressed";
        engine.Tap(button->point);
    }
};

} // namespace Testing
