/*
 * Checks that the cheat keys and buttons work in a development build and do nothing in any other.
 * The whole suite runs twice, with the build kind as its parameter, which is set before the game
 * starts. A table pairs each key with a way to measure its effect and the gain expected; outside
 * development the same presses must gain 0. The buttons are also clicked directly, to show that
 * hiding them is not the only barrier.
 */
#include "battle/bullets/bullet.h"
#include "common/account/user_data_manager.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "guided_game.h"
#include "progression/allies/ally_manager.h"
#include "progression/chests/chest_manager.h"
#include "progression/weapons/weapon_manager.h"

namespace Tavrel {
namespace {

using enum E_StackableItemType;

// The parameter says whether this is a development build.
class Cheats : public Testing::GuidedGame, public testing::WithParamInterface<bool> {
protected:
    // Configure takes the full set of values, so the other three are passed on as they stand and
    // only the build kind changes.
    void Prepare() override {
        Application::Configure(
            {Application::ProductName(), Application::Version(), GetParam(), Application::DataFolder()});
    }

    // Adds up copies rather than distinct weapons, so a second card of a weapon already owned
    // counts too.
    static int CountWeaponCards() {
        int cards = 0;
        for (const auto& [id, weapon] : WeaponManager::OwnList())
            cards += weapon->Count;
        return cards;
    }

    static int CountSwords(std::string_view key) {
        const auto swords = Placed("SwordSpinner")->GetComponentsInChildren<Bullet>();
        return static_cast<int>(std::ranges::count_if(
            swords, [&](const Bullet* sword) { return sword->GetGameObject().Name().starts_with(key); }));
    }
};

TEST_P(Cheats, EveryKeyActsInADevelopmentBuildOnly) {
    const auto amount = [](E_StackableItemType kind) {
        return [kind] { return UserDataManager::GetStackableItemAmount(kind); };
    };
    const auto swords = [](std::string_view key) { return [key] { return CountSwords(key); }; };
    const auto hatchedEggs = [] { return static_cast<int>(ChestManager::TryGetReward_RevealedChest_AtSlot(0)); };
    const auto total = [](E_GlobalEventType type) {
        return [type] { return GlobalEventManager::GetEventCount(type); };
    };
    // The measure is a function because it is taken twice, before and after the key press.
    const struct {
        const char* key;
        std::function<int()> measure;
        int gain;
    } cases[] = {
        {"1", amount(Stackable_Wood), 100},
        {"2", amount(Stackable_SoulStone2), 100000},
        {"3", UserDataManager::Exp_Acc, 1000},
        {"4", UserDataManager::Exp_Acc, 5000},
        {"K", [] { return static_cast<int>(Hero().Invincible); }, 1},
        {"K", [] { return static_cast<int>(Hero().Invincible); }, -1},
        {"O", CountWeaponCards, 30},
        {"P", total(E_GlobalEventType::GetTreasureBox), 1},
        {"0", UserDataManager::PowerStoneCount, 1},
        {"0", UserDataManager::PowerStoneCount, 1},
        {"B", swords("SpinSword_1"), 6},
        {"N", swords("SpinSword_2"), 6},
        {"M", swords("SpinSword_3"), 6},
        {"Space", [] { return static_cast<int>(AllyManager::OwnList().size()); }, 36},
        {"I", hatchedEggs, 1},
    };
    for (const auto& [key, measure, gain] : cases) {
        const int before = measure();
        Input::QueueKeyPress(KeyFromName(key).value());
        // A queued press has no effect until frames run.
        engine.RunFrames(2);
        EXPECT_EQ(measure() - before, GetParam() ? gain : 0) << key;
    }

    for (const char* button :
         {"AccountExpBarUI/BTN_Cheat", "AccountExpBarUI/BTN_Cheat2", "PlayerHpBar_MainHud/BTN_Cheat"})
        EXPECT_EQ(Shows(button), GetParam()) << button;

    const int wood = amount(Stackable_Wood)();
    // Raises the click on the button even when it is hidden, so outside development the handler
    // itself has to refuse.
    Hud().Find("AccountExpBarUI/BTN_Cheat")->GetComponent<Button>()->RaiseClick();
    EXPECT_EQ(amount(Stackable_Wood)() - wood, GetParam() ? 1000 : 0);
}

TEST_P(Cheats, TheWeaponButtonsPutTheTestWeaponIntoTheFirstSubSlotOfAnyAccount) {
    constexpr int TEST_WEAPON = 10001;
    // Not owned at the start, so the count at the end comes from the buttons alone.
    ASSERT_FALSE(WeaponManager::GetWeaponStatus_ByWeaponId(TEST_WEAPON));
    for (const char* button :
         {"AccountExpBarUI/BTN_Cheat2", "AccountExpBarUI/BTN_Cheat2", "PlayerHpBar_MainHud/BTN_Cheat"}) {
        // Emptied before each click, so each button has to fill the slot itself rather than find
        // it filled by the one before.
        WeaponManager::UnequipSubWeaponAtSlot(0);
        Hud().Find(button)->GetComponent<Button>()->RaiseClick();
        const auto held = WeaponManager::GetWeaponStatus_AtEquipSlot(0);
        // An empty slot gives null, so that is tested before the weapon's number is read.
        EXPECT_EQ(held && held->ID_Weapon == TEST_WEAPON, GetParam()) << button;
    }
    const auto owned = WeaponManager::GetWeaponStatus_ByWeaponId(TEST_WEAPON);
    // Three clicks still leave a single copy: a weapon already owned is equipped again, not added.
    EXPECT_EQ(owned ? owned->Count : 0, GetParam() ? 1 : 0);
}

// Supplies false and true, so each test runs once for either kind of build.
INSTANTIATE_TEST_SUITE_P(Builds, Cheats, testing::Bool());

} // namespace
} // namespace Tavrel
