/*
 * Drives the HUD of a booted game through its screens, bars, popups, lists and the alert of a full
 * bag, and compares what the widgets then show. The first tests use the plain fixture. The later
 * fixtures replace a template in Prepare with a copy from which a regex has cut some parts, so
 * that the HUD is built without them. Their tests then read the captured log to see that each lack
 * is named once, and go on to use what is left.
 */
#include "battle/cargo/cargo_bar_ui.h"
#include "battle/cargo/cargo_manager.h"
#include "common/account/user_data_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "guidance/quests/views/main_quest_view.h"
#include "guidance/quests/views/quest_panel_view.h"
#include "guidance/quests/views/quest_popup_view.h"
#include "guided_game.h"
#include "progression/allies/ally_manager.h"
#include "progression/hud/player_hp_bar_main_hud.h"
#include "progression/hud/stackable_item_list_view.h"
#include "statics/statics_helper.h"
#include "support/paths.h"

#include <fmt/core.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace Tavrel {
namespace {

using HudRoot = Testing::GuidedGame;

TEST_F(HudRoot, FullScreensHideTheSideButtonsUntilTheyClose) {
    EXPECT_FALSE(Shows("BTN_AllyInventory"));
    OnBoardingManager::SetVisible_UI_AllyInventory(true);
    Tap("BTN_AllyInventory");
    EXPECT_TRUE(Shows("AllyManagementView"));
    EXPECT_FALSE(Shows("LobbySideMenuButtons"));

    // The weapon screen is asked for while the ally screen is still open. The close button of the
    // ally screen must still be reachable, and after that one tap neither screen may show.
    WorldManager::MainUI()->OpenMenu_WeaponInventory();
    Tap("AllyManagementView/BTN_Close");
    EXPECT_FALSE(Shows("AllyManagementView") || Shows("WeaponManagementView"));
    EXPECT_TRUE(Shows("BTN_AllyInventory"));
}

TEST_F(HudRoot, TheBarsFollowTheAccountAndTheHero) {
    // Seven points beyond what level 2 requires leave the bar at level 2 with a fraction that
    // starts at 7.
    UserDataManager::AddExp(Halvora::Statics::StaticsHelper::GetTotalRequireExp_Acc(2) + 7);
    EXPECT_EQ(TextOf("AccountExpBarUI/TMP_Level"), "2");
    EXPECT_THAT(TextOf("AccountExpBarUI/TMP_Text"), testing::StartsWith("7/"));
    // This comes on top of what is already held and takes the account to the point where the text
    // is no longer a fraction.
    UserDataManager::AddExp(Halvora::Statics::StaticsHelper::PlayerMaxExp_Acc());
    EXPECT_EQ(TextOf("AccountExpBarUI/TMP_Text"), "Max");

    // The width follows the second value, as the first stays at 30. A gain of 40 widens the bar
    // from 110 to 150, one for one, but a gain of 1400 gives 260 and not 1510, so the growth is
    // bounded.
    for (const auto& [gain, width] : {std::pair{0, 110}, {40, 150}, {1400, 260}}) {
        Hero().OnChangedHp.Raise(30, PlayerHpBar_MainHud::INIT_PLAYER_HP() + gain);
        EXPECT_EQ(Widget("PlayerHpBar_MainHud").GetComponent<RectTransform>()->Width(), width);
    }
    // The text is the one left by the last round, where the larger value is written in a short
    // form; only its first digits are compared.
    EXPECT_THAT(TextOf("PlayerHpBar_MainHud/TMP_Text"), testing::StartsWith("30/1.5"));
}

TEST_F(HudRoot, ASecondFirstCaptureIsDroppedWhileOneShows) {
    AllyManager::AcquireAlly(1, true);
    // The second capture comes 2 seconds into the first popup. At 3.1 seconds the popup must be
    // gone; had the second capture restarted or followed it, it would still show, 1.1 seconds into
    // its own time.
    engine.RunSeconds(2);
    AllyManager::AcquireAlly(2, true);
    EXPECT_TRUE(Shows("FirstTimeCapturedPopup"));
    engine.RunSeconds(1.1);
    EXPECT_FALSE(Shows("FirstTimeCapturedPopup"));

    // Nothing shows by now, so this capture is not dropped. Its popup must still stand after 2.5
    // seconds, which also proves that the one above was not cut short by its own length.
    AllyManager::AcquireAlly(3, true);
    engine.RunSeconds(2.5);
    EXPECT_TRUE(Shows("FirstTimeCapturedPopup"));
}

TEST_F(HudRoot, AResourceListShowsWhatFitsAndSkipsUnusedEntries) {
    using enum E_StackableItemType;
    auto& list = Instantiate(*Templates::Load<StackableItemListView>("UI/Hud/StackableItemListView"));
    // The Unknown entry comes first, so a list that gave it a place would show 1 instead of 12. Of
    // the other two only the bone gets an element, and the wood is left out.
    const StackableItemListView::ItemList items{{Unknown, 1}, {Stackable_Bone, 12}, {Stackable_Wood, 3}};
    list.Init(&items);
    EXPECT_FALSE(list.IsObjectActive());

    const auto shown = list.GetGameObject().GetComponentsInChildren<StackableItemListElement>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->TMP_Amount->GetText(), "12");
}

// Where on the screen the hero's fights take place: the ground within a few steps of the hero.
Rect FightRound(Vec3 hero) {
    // Starts from a rectangle without size at the hero's point on the screen and widens it to hold
    // four ground corners, each 3 units away along x and along z. The scene must have a main
    // camera.
    constexpr float STEPS = 3;
    const Camera& camera = *Camera::Main();
    Rect round{Vec2(camera.WorldToScreenPoint(hero)), {}};
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)})
        round = round.Union({Vec2(camera.WorldToScreenPoint(hero + corner * STEPS)), {}});
    return round;
}

// A full bag refuses each piece that the hero walks over. The alert says so where it leaves the fight, the carried
// kinds and every button free, once each time the bag fills, and again only after the refusals have paused a while.
TEST_F(HudRoot, TheFullBagAlertLeavesTheCarriedKindsAndEveryButtonUncoveredOnEachShape) {
    using ArcadeWorld::Battle::Cargo::CargoBarUI;
    const auto rectOf = [](std::string_view path) { return Widget(path).GetComponent<RectTransform>()->WorldRect(); };
    const auto alertShows = [] {
        // An active alert may be faded, so it counts as shown only above half opacity.
        return Shows("TMP_MaxedAlert") && Widget("TMP_MaxedAlert").GetComponent<CanvasGroup>()->Alpha() > 0.5F;
    };
    // Refuses a piece every half second and tells whether the alert was seen after any of them. It
    // runs on after a sighting, so the refusals last the whole time; 0.5 seconds makes exactly one
    // refusal.
    const auto refuseFor = [&](double seconds) {
        bool showed = false;
        for (double spent = 0; spent < seconds; spent += 0.5) {
            CargoManager::CallEvent_EatWhenMaxed();
            engine.RunSeconds(0.5);
            showed = showed || alertShows();
        }
        return showed;
    };

    // The ally button is hidden in a fresh game, as the first test shows. These parts are switched
    // on so that the alert is checked against a HUD with its buttons out.
    for (const auto show :
         {&OnBoardingManager::SetVisible_UI_Ability, &OnBoardingManager::SetVisible_UI_WeaponInventory,
          &OnBoardingManager::SetVisible_UI_AllyInventory, &OnBoardingManager::SetVisible_UI_MonsterBall,
          &OnBoardingManager::SetVisible_UI_Cargo, &OnBoardingManager::SetVisible_UI_WorldMap})
        show(true);
    // Asking for exactly the free room fills the bag whatever its capacity.
    CargoManager::AddStackableItem(E_StackableItemType::Stackable_Meat, CargoManager::FreeRoom());
    for (const glm::ivec2& shape : {glm::ivec2(540, 960), glm::ivec2(540, 1260), glm::ivec2(720, 960)}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Engine::Screen::SetSize(shape);
        // Each shape needs an alert of its own, and the refusal made for the shape before it would
        // hold back the next one until the calm time has passed.
        engine.RunSeconds(CargoBarUI::ALERT_CALM_SECONDS + 1);
        CargoManager::CallEvent_EatWhenMaxed();
        engine.RunSeconds(0.5);
        ASSERT_TRUE(alertShows());
        const Rect alert = rectOf("TMP_MaxedAlert");
        EXPECT_FALSE(alert.Overlaps(rectOf("CargoUI/Items")));
        EXPECT_FALSE(alert.Overlaps(FightRound(Hero().Position())));
        for (const ReachableButton& button : UiSystem::ReachableButtons())
            EXPECT_FALSE(alert.Overlaps(button.area)) << button.object->Name();
    }

    // Two seconds let the alert of the last shape go, or refuseFor would take it for a new one.
    // The refusals that follow outlast the calm time but are never that far apart, so a calm time
    // measured from the last alert instead of the last refusal would fail here.
    engine.RunSeconds(2);
    EXPECT_FALSE(refuseFor(CargoBarUI::ALERT_CALM_SECONDS * 1.5)) << "a bag that stays full alerts once";
    engine.RunSeconds(CargoBarUI::ALERT_CALM_SECONDS);
    EXPECT_TRUE(refuseFor(0.5)) << "after a calm spell";
    engine.RunSeconds(2);
    // Emptying the bag and filling it anew allows another alert without a full calm spell.
    CargoManager::ClearCargoToInventory();
    CargoManager::AddStackableItem(E_StackableItemType::Stackable_Meat, CargoManager::FreeRoom());
    EXPECT_TRUE(refuseFor(0.5)) << "a bag that fills again";
}

// The game's own template, without what the pattern matches.
std::string Without(const std::string& resource, const std::regex& pattern) {
    // A file that cannot be opened gives an empty string, and a pattern that matches nothing gives
    // the text unchanged.
    std::ifstream file(Testing::SourceFolder() + "/assets/" + resource);
    std::stringstream text;
    text << file.rdbuf();
    return std::regex_replace(text.str(), pattern, "");
}

// A HUD whose data lacks parts: each is an error line, once, and the rest of the HUD works.
class HudWithoutParts : public Testing::GuidedGame {
protected:
    void Prepare() override {
        // Each entry goes together with the comma after it, since a comma left behind would break
        // the list.
        static const std::regex parts(
            R"re(\{"base": "UI/(Ability/AbilityPopupView|Weapon/WeaponGachaUI|Hud/LobbySideMenuButtons|Hud/FirstTimeCapturedPopup)"\},?)re");
        engine.AddAsset("UI/Hud.template.json", Without("UI/Hud.template.json", parts));
    }

    // The parts named, each line also naming the file that lacks them.
    std::vector<std::string> Missing() const {
        static const std::regex named(
            R"re(UI/Hud\.template\.json, .*component MainUI, field (\w+): there is no object)re");
        std::vector<std::string> missing;
        std::smatch match;
        for (const std::string& line : log.errors)
            if (line.find("MainUI") != std::string::npos)
                missing.push_back(std::regex_search(line, match, named) ? match[1].str() : line);
        return missing;
    }
};

TEST_F(HudWithoutParts, OpensWhatItHasAndNamesWhatItLacksOnce) {
    MainUI& hud = *WorldManager::MainUI();
    // The second round would log every name again if the lack were reported at each use, and the
    // match below accepts each name just once.
    for (int round = 0; round < 2; ++round) {
        hud.OpenPopup_AbilityView();
        hud.OpenMenu_WeaponGacha(nullptr);
        hud.OpenPopup_FirstTimeCaptured(std::make_shared<AllyStatus>());
        hud.ResetLobbyUIVisible();
    }
    EXPECT_THAT(Missing(), testing::UnorderedElementsAre("_lobbySideMenuButtons", "_abilityPopupView", "_weaponGachaUI",
                                                         "_firstTimeCapturedPopup"));

    hud.OpenMenu_AllyInventory();
    EXPECT_TRUE(Shows("AllyManagementView"));
    Tap("AllyManagementView/BTN_Close");
    EXPECT_FALSE(Shows("AllyManagementView"));
}

// Screens on the kit's popup whose close button is missing: the line that names it comes at boot, and each screen still
// closes, by its dimmer.
class HudWithoutCloseButtons : public Testing::GuidedGame {
protected:
    void Prepare() override {
        const std::string popup = "UI/Kit/Popup.template.json";
        // The pattern expects the button's entry to hold one object inside another, closed by
        // three braces in a row, and takes the comma before the entry along. With a different
        // nesting nothing is cut, and the count of log lines below fails.
        engine.AddAsset(popup,
                        Without(popup, std::regex(R"re(,\s*\{"name": "BTN_Close"[^{}]*\{[^{}]*\{[^{}]*\}\}\})re")));
    }
};

TEST_F(HudWithoutCloseButtons, NamesThemAtBootAndClosesEachScreenByItsDimmer) {
    MainUI& hud = *WorldManager::MainUI();
    const auto named = [this](std::string_view screen) {
        // The slash in front ties the match to the whole name of the screen, so a longer name with
        // the same ending does not count.
        const std::string said = fmt::format("/{}: has no BTN_Close", screen);
        return std::ranges::count_if(log.errors,
                                     [&](const std::string& line) { return line.find(said) != std::string::npos; });
    };
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"AbilityPopupView", [&] { hud.OpenPopup_AbilityView(); }},
        {"WeaponGachaUI", [&] { hud.OpenMenu_WeaponGacha(nullptr); }},
        {"ChestManagementView", [&] { hud.OpenMenu_ChestManagementView(nullptr); }},
        {"AllyManagementView", [&] { hud.OpenMenu_AllyInventory(); }},
        {"MainQuestView", [] { Widget("MainQuestView").GetComponent<Quest::MainQuestView>()->Show(); }},
        {"QuestPopupView",
         [] {
             const auto quest = QuestManager::GetActiveQuestInstance(QuestManager::FIRST_QUEST);
             // A failure leaves just this lambda; the loop then goes on and reports that the
             // screen does not show.
             ASSERT_TRUE(quest);
             Widget("QuestPopupView").GetComponent<Quest::QuestPopupView>()->Show(*quest);
         }},
    };
    for (const auto& [screen, open] : screens) {
        EXPECT_EQ(named(screen), 1) << screen;
        open();
        engine.RunSeconds(0.5);
        EXPECT_TRUE(Shows(screen)) << screen;
        Tap(fmt::format("{}/BTN_BgBlack", screen));
        engine.RunSeconds(0.5);
        EXPECT_FALSE(Shows(screen)) << screen;
        EXPECT_EQ(named(screen), 1) << screen << " after it opened";
    }
}

class PanelWithoutText : public Testing::GuidedGame {
protected:
    void Prepare() override {
        const std::string panel = "Quest/UI/QuestPanelView.template.json";
        // The match ends at the first closing brace and needs a comma after it, so the text's
        // entry must hold no nested object and must not be the last in its list.
        engine.AddAsset(panel, Without(panel, std::regex(R"re(\{"name": "TMP_Desc"[^}]*\},)re")));
    }
};

TEST_F(PanelWithoutText, SaysSoOnceAndStillClaimsItsQuests) {
    // Fifteen of object 10 are enough for the first quest, so its panel can be claimed.
    Count(E_GlobalEventType::Collect_SpecificObject, 15, 10);
    engine.RunSeconds(0.5);
    const auto* panel = Hud().GetComponentInChildren<Quest::QuestPanelView>();
    ASSERT_TRUE(panel);
    engine.Tap(UiSystem::Reach(panel->BTN_Complete->GetGameObject())->point);
    EXPECT_TRUE(QuestManager::IsQuestCompleted(QuestManager::FIRST_QUEST));
    EXPECT_TRUE(QuestManager::IsQuestInActive(2));
    // The log covers boot, progress and claim, so a line for each refresh of the panel would show
    // up as more than one.
    EXPECT_EQ(
        std::ranges::count_if(
            log.errors, [](const std::string& line) { return line.find("[QuestPanelView]") != std::string::npos; }),
        1);
}

} // namespace
} // namespace Tavrel
