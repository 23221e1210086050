/*
 * Changes account state through static managers and checks it either in memory or in a record
 * freshly loaded from disk: experience, items, upgrades, event counts, onboarding steps and haptic
 * pulses. Tests that read the disk run frames first, since writing may lag behind the change. One
 * fixture damages the save file to see what the account makes of it.
 */
#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"

#include "app/file_save_util.h"
#include "common/account/user_settings.h"
#include "common/haptic_util.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "statics/statics_helper.h"
#include "support/booted_game.h"

#include <gmock/gmock.h>

#include <regex>

namespace Tavrel {
namespace {

using Halvora::Core::FileSaveUtil;
using Halvora::Statics::StaticsHelper;
using testing::ElementsAre;
using enum E_StackableItemType;
using Account = Testing::BootedGame;

// What a launch would find if the process were killed now.
template <class Record>
std::unique_ptr<Record> OnDisk() {
    // A separate record, not the manager's live one, so a change still waiting to be written does
    // not show.
    auto record = std::make_unique<Record>();
    record->Load();
    return record;
}

TEST_F(Account, ALargeGainAnnouncesEveryLevelAndStopsAtTheTablesEnd) {
    std::vector<int> levels;
    UserDataManager::OnChangeLevel.Add(&levels, [&](int level) { levels.push_back(level); });

    // One point past the total for level 4: three levels are announced in turn and 1 is left as
    // progress beyond it.
    UserDataManager::AddExp(StaticsHelper::GetTotalRequireExp_Acc(4) + 1);
    EXPECT_THAT(levels, ElementsAre(2, 3, 4));
    EXPECT_EQ(UserDataManager::Exp(), 1);

    // Added to experience already above zero, INT32_MAX would overflow an int; the sum has to stop
    // at the table's maximum.
    UserDataManager::AddExp(INT32_MAX);
    EXPECT_EQ(UserDataManager::Exp_Acc(), StaticsHelper::PlayerMaxExp_Acc());
    EXPECT_EQ(UserDataManager::Level(), StaticsHelper::PlayerMaxLevel());
    // The event is static and the listener refers to a local, so it must go before the test
    // returns.
    UserDataManager::OnChangeLevel.RemoveAll(&levels);
}

TEST_F(Account, ALevelAboveTheMaximumStaysWhereItIs) {
    SaveDataManager::GetData<SaveData_Account>()->Level = INT32_MAX;
    UserDataManager::AddExp(5);
    EXPECT_EQ(UserDataManager::Level(), INT32_MAX);
}

class AccountWithADamagedLevel : public Account {
protected:
    static constexpr int KEPT_EXPERIENCE = 1000;

    void Prepare() override {
        SaveData_Account account;
        account.Load();
        account.Exp_Acc = KEPT_EXPERIENCE;
        account.Save();
        // Swaps the number for a string, which cannot be read as a level. The pattern runs up to
        // the next comma, so it relies on lv not being the last member.
        FileSaveUtil::Save("save_account_1", std::regex_replace(FileSaveUtil::Load("save_account_1"),
                                                                std::regex(R"("lv":[^,]*)"), R"("lv":"x")"));
    }
};

// The damaged level is found again from the experience that was kept, not left at its fallback.
TEST_F(AccountWithADamagedLevel, IsFoundAgainFromTheExperienceKept) {
    int level = 1;
    while (level < StaticsHelper::PlayerMaxLevel() &&
           KEPT_EXPERIENCE >= StaticsHelper::GetTotalRequireExp_Acc(level + 1))
        ++level;
    // At level 1 a recalculated level would look the same as a new account's.
    ASSERT_GT(level, 1);
    EXPECT_EQ(UserDataManager::Level(), level);
    EXPECT_EQ(UserDataManager::Exp(), KEPT_EXPERIENCE - StaticsHelper::GetTotalRequireExp_Acc(level));
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith("save_account_1 has members that cannot be read: lv")));
}

TEST_F(Account, PaymentsAreAllOrNothingAndSumsSaturate) {
    // Three rocks cannot cover 5 and none are taken, so paying 2 leaves 1. Passing false keeps
    // this gain out of the Collect count, which is still 0 below.
    UserDataManager::AddStackableItem(Stackable_Rock, 3, false);
    EXPECT_FALSE(UserDataManager::TryPayStackableItem(Stackable_Rock, 5));
    EXPECT_TRUE(UserDataManager::TryPayStackableItem(Stackable_Rock, 2));
    EXPECT_TRUE(UserDataManager::TryPayStackableItem(Unknown, 0));
    EXPECT_FALSE(UserDataManager::CheckStackableItemEatBefore(Unknown));
    UserDataManager::AddStackableItem(Stackable_Gold, 10);
    EXPECT_EQ(UserDataManager::Gold(), 0);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Collect), 0);

    // Both 1 + INT32_MAX rocks and INT32_MAX + 1 collected items must stay at INT32_MAX and not
    // wrap.
    UserDataManager::AddStackableItem(Stackable_Rock, INT32_MAX);
    UserDataManager::AddStackableItem(Stackable_Gem, 1);
    engine.RunFrames(2);
    EXPECT_EQ(OnDisk<SaveData_Account>()->StackableItems.ValueOr(static_cast<int>(Stackable_Rock)), INT32_MAX);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Collect), INT32_MAX);
}

TEST_F(Account, TheBallCountUpgradeRevealsTheBallButton) {
    AbilityManager::IncreaseAbilityLevel(E_AbilityType::Cargo);
    EXPECT_FALSE(OnBoardingManager::Visible_UI_MonsterBall());
    AbilityManager::IncreaseAbilityLevel(E_AbilityType::MonsterBallCount);

    EXPECT_TRUE(OnBoardingManager::Visible_UI_MonsterBall());
    EXPECT_EQ(AbilityManager::GetAbilityLevel(E_AbilityType::Cargo), 2);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Upgrade), 2);
}

TEST_F(Account, BuildEventsReachTheDiskAtOnceAndOthersSoon) {
    const auto stored = [](E_GlobalEventType type) {
        return OnDisk<SaveData_Event>()->EventCountList.ValueOr(static_cast<int>(type));
    };
    // A build count has to be stored within two frames, while a kill is given 602.
    GlobalEventManager::AddEventCount(E_GlobalEventType::Build_Smithy, 1, 0);
    engine.RunFrames(2);
    EXPECT_EQ(stored(E_GlobalEventType::Build_Smithy), 1);

    GlobalEventManager::AddEventCount(E_GlobalEventType::Kill, 1, 0);
    engine.RunFrames(602);
    EXPECT_EQ(stored(E_GlobalEventType::Kill), 1);
}

TEST_F(Account, AStepThatNeedsTheAbilityPopupOpenDoesNotSurviveALaunch) {
    OnBoardingManager::SetOnBoardingStep(E_TutoProgress::UpgradeCargo_1);
    OnBoardingManager::EnterAbilityPopupStep();
    ASSERT_EQ(OnBoardingManager::CurrentStep(), E_TutoProgress::UpgradeCargo_1_Button);

    // Plays the part of quitting: no popup is open at the next launch, so the button step must
    // fall back to the one before it.
    OnBoardingManager::TryRelease();
    EXPECT_EQ(OnBoardingManager::CurrentStep(), E_TutoProgress::UpgradeCargo_1);
}

TEST_F(Account, PulsesAreSpacedUnlessForcedAndFollowTheSetting) {
    int pulses = 0;
    Haptics::SetMotor([&](HapticPulse) { ++pulses; });
    // No time passes between these calls: the first pulses, the second comes too soon, the forced
    // third pulses, and the setting silences even the forced fourth.
    HapticUtil::Haptic(HapticType::LightImpact);
    HapticUtil::Haptic(HapticType::LightImpact);
    HapticUtil::Haptic(HapticType::LightImpact, true);
    UserSettings::Common::SetVibration(false);
    HapticUtil::Haptic(HapticType::LightImpact, true);
    EXPECT_EQ(pulses, 2);
}

} // namespace
} // namespace Tavrel
