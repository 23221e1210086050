/*
 * Plays the ability popup in a running game: it opens the popup through the interface, buys levels
 * through the rows, and compares the widgets shown with the state kept by the managers. Most tests
 * use the shipped tables, so they also check that data: each ability can reach its maximum, and
 * the early lessons offer one row at a time. A derived fixture swaps in a small cost table to
 * check how prices and requirements combine.
 */
#include "battle/abilities/ability_list_element.h"
#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"
#include "guided_game.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/data_base.h"
#include "statics/records/ability_list_element_info.h"

namespace Tavrel {
namespace {

using enum E_AbilityType;
using enum E_StackableItemType;

class AbilityPopup : public Testing::GuidedGame {
protected:
    static int Level(E_AbilityType type) { return AbilityManager::GetAbilityLevel(type); }
    // Buys through the row itself, so its own checks of price and requirement apply. The row is
    // found even while the popup is closed.
    static void TryLevelUp(E_AbilityType type) {
        Widget("Row_" + EnumName(type)).GetComponent<AbilityListElement>()->TryLevelUp();
    }
};

TEST_F(AbilityPopup, PointsAtItsRowOnlyWhileItIsOpen) {
    OnBoardingManager::SetVisible_UI_Ability(true);
    OnBoardingManager::SetOnBoardingStep(E_TutoProgress::UpgradePower_1);
    EXPECT_TRUE(Shows("Arrow_UpgradePower_1"));
    Tap("BTN_Ability");
    // The arrow moves from the popup's opener to the row only once a frame has run.
    engine.RunFrames(1);
    EXPECT_TRUE(Shows("Arrow_UpgradePower_1_Button"));
    EXPECT_FALSE(Shows("Arrow_UpgradePower_1"));
    Tap("AbilityPopupView/BTN_Close");
    // Closing the popup without buying must not complete the step.
    EXPECT_EQ(Step(), E_TutoProgress::UpgradePower_1);
}

TEST_F(AbilityPopup, EveryShippedAbilityCanBeBoughtToItsMaximum) {
    for (const auto kind : {Stackable_Wood, Stackable_Rock, Stackable_Meat, Stackable_Bone, Stackable_SoulStone,
                            Stackable_SoulStone2, Stackable_SoulStone3})
        UserDataManager::AddStackableItem(kind, 100000);
    const auto abilities = Halvora::Statics::DataBase::GetValues<Halvora::Statics::AbilityListElementInfo>();
    // Abilities can require levels of one another, so one pass is not enough. Attempts that are
    // still locked, or already at the maximum, change nothing.
    for (int round = 0; round < 60; ++round)
        for (const auto* ability : abilities)
            TryLevelUp(ability->AbilityType_Enum);

    for (const auto* ability : abilities)
        EXPECT_EQ(Level(ability->AbilityType_Enum), ability->MaxLevel) << ability->Title;
    // Buying abilities also changes the main weapon, which ends as number 106.
    EXPECT_EQ(WeaponManager::EquipingWeaponId_Main(), 106);
    // Opened only after all the purchases, so the rows must show the levels reached by then.
    WorldManager::MainUI()->OpenPopup_AbilityView();
    EXPECT_EQ(TextOf("Row_AttackSpeed/TMP_Effect_Before"), "150%");
    EXPECT_TRUE(Shows("Row_Power/TMP_Maxed"));
    EXPECT_FALSE(Shows("Row_Power/BTN_LevelUp"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Any upgrade achieves an upgrade quest, so up to the ball pouch, whose level alone shows the ball button, each lesson
// of the tutorial has only the row that its quest names for sale.
TEST_F(AbilityPopup, EachEarlyUpgradeLessonHasOnlyItsOwnRowForSale) {
    for (const auto kind : {Stackable_Wood, Stackable_Rock, Stackable_Meat, Stackable_Bone})
        UserDataManager::AddStackableItem(kind, 1000);
    const auto abilities = Halvora::Statics::DataBase::GetValues<Halvora::Statics::AbilityListElementInfo>();
    WorldManager::MainUI()->OpenPopup_AbilityView();
    // The order matters: each purchase unlocks the next lesson's row, so the rows are checked
    // before the level is bought.
    for (const E_AbilityType lesson : {Power, Cargo, WeaponTech, MonsterBallCount}) {
        for (const auto* ability : abilities)
            EXPECT_EQ(Shows("Row_" + EnumName(ability->AbilityType_Enum) + "/BTN_LevelUp"),
                      ability->AbilityType_Enum == lesson)
                << "at the lesson of " << EnumName(lesson) << ", " << ability->Title;
        TryLevelUp(lesson);
    }
}

TEST_F(AbilityPopup, ShowsTheCounterOfAKindThatItAsksForThoughNoneIsHeld) {
    // Enough meat for the first level of Power, and no wood at all.
    UserDataManager::AddStackableItem(Stackable_Meat, 5);
    WorldManager::MainUI()->OpenPopup_AbilityView();
    EXPECT_FALSE(Shows("AbilityPopupView/Counters/WoodCounter")) << "nothing for sale costs wood before Power 2";

    TryLevelUp(Power);
    // Confirms that the counter appears because of a price, not because some wood was gained.
    EXPECT_EQ(UserDataManager::GetStackableItemAmount(Stackable_Wood), 0);
    EXPECT_TRUE(Shows("AbilityPopupView/Counters/WoodCounter")) << "Cargo, now for sale, costs wood";
}

// Power costs wood twice over, and Cargo is free but needs Power 2.
class OddPrices : public AbilityPopup {
protected:
    void Prepare() override {
        // The first record gives column types, not data. Power costs 4 + 3 = 7 of kind 10; the
        // amount 50 has the type -1 and so costs nothing.
        engine.AddAsset("text/statics/AbilityLevelUpCostInfo_1.json", R"([{"id": "int"},
          {"id": 1, "AbilityType": 1, "CurLevel": 1, "Cost1_Type": 10, "Cost1_Amount": 4, "Cost2_Type": -1, "Cost2_Amount": 50, "Cost3_Type": 10, "Cost3_Amount": 3},
          {"id": 2, "AbilityType": 2, "CurLevel": 1, "Cost1_Type": -1, "Cost2_Type": -1, "Cost3_Type": -1, "LockCondType": 1, "LockCondLevel": 2},
          {"id": 3, "AbilityType": 4, "CurLevel": 1, "EffectAmount": 100}])");
    }
};

TEST_F(OddPrices, CostsOfOneKindAddUpAndARequirementBlocks) {
    // 6 would cover either price of Power alone, but not their sum of 7.
    UserDataManager::AddStackableItem(Stackable_Wood, 6);
    TryLevelUp(Power);
    TryLevelUp(Cargo);
    EXPECT_EQ(Level(Power), 1);
    EXPECT_EQ(Level(Cargo), 1);
    EXPECT_EQ(TextOf("Row_Cargo/TMP_ReqCondAmount"), "REQUIRE\nPower LV2");

    UserDataManager::AddStackableItem(Stackable_Wood, 2);
    // Power has to come first, since its level 2 is what unlocks Cargo within the same step.
    TryLevelUp(Power);
    TryLevelUp(Cargo);
    EXPECT_EQ(Level(Power), 2);
    EXPECT_EQ(Level(Cargo), 2);
    // 6 + 2 - 7 leaves 1, so the price was taken once and Cargo took nothing.
    EXPECT_EQ(UserDataManager::GetStackableItemAmount(Stackable_Wood), 1);
}

} // namespace
} // namespace Tavrel
