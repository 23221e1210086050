/*
 * Exercises the weapon and ally collections of a booted game, first through the managers' static
 * calls and then through taps on the screens. The managers work on saved records, so a test sets
 * up ownership first, then slots and money, and then checks what the managers, the labels and the
 * error log show. Card counts, levels and money are often written straight into a status or
 * through Give, which sets an amount and does not add to it. SparseTables runs the same game on a
 * weapon table of its own.
 */
#include "common/account/ability_manager.h"
#include "common/so_config_data.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/allies/ally_manager.h"
#include "progression/cards/gacha_helper.h"
#include "progression/collection_game.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/records/ally_data.h"
#include "statics/records/upgrade_data.h"

#include <set>

namespace Tavrel {
namespace {

using Halvora::Statics::UpgradeData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum E_StackableItemType;

constexpr int STICK = 1001;
constexpr int SWORD = 1002;
// Has the same rarity as SWORD in the game's table, so the order of the two in the weapon list is
// decided by their ids.
constexpr int CROSSBOW = 2002;
constexpr int LAMB = 1;
constexpr int CHICKEN = 2;
// Has no row in either table, so the weapon and the ally tests can share it.
constexpr int NO_SUCH_ID = 987654;

using Collections = Testing::CollectionGame;

// Goes from the weapon's row to its upgrade group and takes that group's row for level 1. Both
// lookups are dereferenced at once, so the weapon and its group must have rows; SWORD has no
// upgrade row under SparseTables.
const UpgradeData& FirstUpgradeOf(int weaponId) {
    return *UpgradeData::Get(ForWeapon::WeaponKind::LookUp(weaponId)->UpgradeGroup, 1);
}

TEST_F(Collections, ALevelTakesCardsAndPriceOrNothing) {
    const UpgradeData& upgrade = FirstUpgradeOf(SWORD);
    WeaponManager::AcquireWeapon(SWORD);
    const auto sword = WeaponManager::GetWeaponStatus_ByWeaponId(SWORD);

    // The cards and the money held before the attempt; succeeds also serves as a number below,
    // where true adds one level.
    struct Case {
        int level, cards, money;
        bool succeeds;
    };
    // In turn: one card short, one coin short, at the top level with plenty of both, and a level
    // up with two cards to spare. The refused cases come within one of the limit, so a comparison
    // that is off by one fails here.
    for (const Case& given :
         {Case{1, upgrade.Exp - 1, upgrade.RequireCost, false}, Case{1, upgrade.Exp, upgrade.RequireCost - 1, false},
          Case{WeaponManager::WEAPON_MAX_LEVEL, 9999, 999999, false},
          Case{1, upgrade.Exp + 2, upgrade.RequireCost, true}}) {
        // The same status is reused, so level, cards and money are all set again and no case
        // depends on the one before.
        sword->Level = given.level;
        sword->Count = given.cards;
        Give(upgrade.RequireType_Enum, given.money);
        EXPECT_EQ(WeaponManager::TryUpgradeWeapon(sword), given.succeeds);
        EXPECT_EQ(sword->Level, given.level + given.succeeds);
        // A success takes exactly upgrade.Exp cards, so Exp + 2 leaves 2, and it takes the whole
        // price, which leaves 0. A refusal must leave both as they were, even when only one of
        // them was lacking.
        EXPECT_EQ(sword->Count, given.succeeds ? 2 : given.cards);
        EXPECT_EQ(Held(upgrade.RequireType_Enum), given.succeeds ? 0 : given.money);
    }
}

TEST_F(Collections, MovingAnAllyEmptiesBothSlotsBeforeItFillsOne) {
    AllyManager::AcquireAlly(LAMB, false);
    EXPECT_TRUE(OnBoardingManager::Visible_UI_AllyInventory());
    AllyManager::AcquireAlly(CHICKEN, false);
    // A new game has one slot, slot 0, so slot 1 is refused until the count is raised to 2.
    EXPECT_FALSE(AllyManager::EquipAlly(CHICKEN, 1)) << "the slot is not bought";
    AllyManager::SetUnlockedSlotCount(2);
    AllyManager::EquipAlly(LAMB, 0);
    AllyManager::EquipAlly(CHICKEN, 1);

    // The listeners are added once both allies are in place, so heard holds nothing but the move
    // itself.
    std::vector<std::string> heard;
    AllyManager::OnUnequipAlly.Add(
        &log, [&](int slot, const auto& ally) { heard.push_back(fmt::format("{} left {}", ally->ID_Ally, slot)); });
    AllyManager::OnEquipAlly.Add(
        &log, [&](int slot, const auto& ally) { heard.push_back(fmt::format("{} took {}", ally->ID_Ally, slot)); });
    AllyManager::EquipAlly(CHICKEN, 0);
    // LAMB leaves the target slot, CHICKEN leaves its old one, and only then does CHICKEN take
    // slot 0. A listener that undoes an ally's effect on leaving has therefore finished before the
    // new one is applied.
    EXPECT_THAT(heard, ElementsAre("1 left 0", "2 left 1", "2 took 0"));
    // The allies are not swapped: LAMB ends in no slot, and slot 1 stays empty.
    EXPECT_THAT(AllyManager::EquipingAllyId_List(), ElementsAre(Pair(0, CHICKEN)));
}

TEST_F(Collections, IdsThatAreNotOwnedOrHaveNoRowChangeNothing) {
    // AcquireWeapon gives back the id it was passed when it succeeds, which is why its result can
    // go straight into the equip call; for an id without a row it gives -1.
    WeaponManager::EquipMainWeapon(WeaponManager::AcquireWeapon(STICK));
    WeaponManager::EquipSubWeapon(WeaponManager::AcquireWeapon(SWORD), 0);

    EXPECT_EQ(WeaponManager::AcquireWeapon(NO_SUCH_ID), -1);
    EXPECT_EQ(AllyManager::AcquireAlly(NO_SUCH_ID, true), -1);
    // The crossbow has a row but is not owned, a different ground for refusal from an unknown id.
    EXPECT_FALSE(WeaponManager::EquipMainWeapon(CROSSBOW));
    EXPECT_FALSE(WeaponManager::EquipSubWeapon(CROSSBOW, 0));
    EXPECT_FALSE(WeaponManager::TryUpgradeWeapon(std::make_shared<WeaponStatus>(NO_SUCH_ID, E_Rarity::Common)));

    // The five refused calls above leave five errors, and the checks that follow show that the two
    // weapons and their slots are untouched.
    EXPECT_EQ(log.errors.size(), 5U);
    EXPECT_EQ(WeaponManager::OwnList().size(), 2U);
    EXPECT_EQ(WeaponManager::EquipingWeaponId_Main(), STICK);
    EXPECT_THAT(WeaponManager::EquipingWeaponId_SubList(), ElementsAre(Pair(0, SWORD)));
    // The failed acquisition must not reveal the ally inventory, as a first ally would.
    EXPECT_FALSE(OnBoardingManager::Visible_UI_AllyInventory());
}

// What the record bounds as it reads is reported; a weapon whose row has gone stays owned, as stored, but unequipped.
TEST_F(Collections, AStoredRecordIsBounded) {
    WeaponManager::AcquireWeapon(SWORD);
    SaveData_Weapon& record = *SaveDataManager::GetData<SaveData_Weapon>();
    // Put in the record directly, because AcquireWeapon refuses an id without a row.
    record.OwnList[NO_SUCH_ID] = std::make_shared<WeaponStatus>(NO_SUCH_ID, E_Rarity::Epic);
    record.OwnList[SWORD]->Level = 9000;
    record.Equip_Main = NO_SUCH_ID;
    record.UnlockedSlotCount = 77;
    // Slots -1 and 6 lie outside 0 to 5, the crossbow in slot 0 is not owned, and slot 3 repeats
    // the sword of slot 2. Slot 1 names a weapon that is owned but has no row.
    record.Equip_SubList = {{-1, SWORD}, {6, SWORD}, {0, CROSSBOW}, {1, NO_SUCH_ID}, {2, SWORD}, {3, SWORD}};
    ASSERT_TRUE(record.Save());
    record.Load();
    // The record is bounded as it loads, but the manager drops equipment without a row when it
    // binds to the record, so both steps are needed before the checks.
    Relaunch<WeaponManager>();

    // Slot 1 and the main weapon are missing from this line: their id is owned, so the record
    // accepts it, and it is left to the manager to unequip it.
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith(
                                "save_weap_1 holds values outside what the tables hold: o_list (1002: Level 9000), "
                                "e_list (-1: 1002, 6: 1002, 0: 2002, 3: 1002), max_sc (77)")));
    EXPECT_FALSE(WeaponManager::IsEquippingMainWeapon());
    EXPECT_EQ(WeaponManager::UnlockedSlotCount(), WeaponManager::SUBWEAPON_SLOT_COUNT_LIMIT);
    EXPECT_THAT(WeaponManager::EquipingWeaponId_SubList(), ElementsAre(Pair(2, SWORD)));
    EXPECT_EQ(WeaponManager::GetWeaponStatus_ByWeaponId(SWORD)->Level, WeaponManager::WEAPON_MAX_LEVEL);
    EXPECT_EQ(WeaponManager::GetWeaponStatus_ByWeaponId(NO_SUCH_ID), nullptr);
}

// Putting the main weapon away empties the hand but keeps the choice in the record, so that it can
// be taken back later.
TEST_F(Collections, AWeaponPutAwayIsSavedAndComesBackUnlessTheTechniqueHasOne) {
    WeaponManager::EquipMainWeapon(WeaponManager::AcquireWeapon(STICK));
    WeaponManager::PutAwayMainWeapon();
    EXPECT_FALSE(WeaponManager::IsEquippingMainWeapon());
    // Gives the game frames in which to write the change before the file is read.
    engine.RunFrames(3);
    // A second record object reads the file, so the check is on what was stored and not on the
    // manager's live state.
    SaveData_Weapon stored;
    stored.Load();
    EXPECT_EQ(stored.Equip_Main, STICK);
    WeaponManager::TakeBackMainWeapon();
    EXPECT_EQ(WeaponManager::EquipingWeaponId_Main(), STICK);

    // With this ability raised, taking back gives weapon 102 in place of the stick that was put
    // away.
    AbilityManager::IncreaseAbilityLevel(E_AbilityType::WeaponTech);
    // The first round changes from the stick to 102, the second starts with 102 already in hand.
    // The count of 1 afterwards shows that the second round adds no further card.
    for (int carried = 0; carried < 2; ++carried) {
        WeaponManager::PutAwayMainWeapon();
        WeaponManager::TakeBackMainWeapon();
        EXPECT_EQ(WeaponManager::EquipingWeaponId_Main(), 102);
    }
    EXPECT_EQ(WeaponManager::GetWeaponStatus_ByWeaponId(102)->Count, 1);
}

TEST_F(Collections, SlotsAreSoldInOrderUpToTheLimit) {
    EXPECT_FALSE(WeaponManager::TryPurchaseSubWeaponSlot());
    // Slot 0 is open from the start, so the first one sold is slot 1.
    for (int slot = 1; slot < WeaponManager::SUBWEAPON_SLOT_COUNT_LIMIT; ++slot) {
        const Price price = WeaponManager::SLOT_SHOP.PriceOf(slot);
        // One more than the price is given, so the 1 left over shows that exactly the price was
        // taken.
        Give(price.type, price.amount + 1);
        EXPECT_TRUE(WeaponManager::TryPurchaseSubWeaponSlot());
        EXPECT_EQ(Held(price.type), 1);
    }
    // With all slots sold, even ample gems buy nothing, and none are taken.
    Give(Stackable_Gem, 99999);
    EXPECT_FALSE(WeaponManager::TryPurchaseSubWeaponSlot());
    EXPECT_EQ(Held(Stackable_Gem), 99999);
}

TEST_F(Collections, AttackVariantsRotateAndCritsCountToo) {
    WeaponManager::EquipMainWeapon(WeaponManager::AcquireWeapon(STICK));
    // The expected sequence below holds only for a weapon with two variants.
    ASSERT_EQ(WeaponManager::GetEquipingMainWeaponData()->BA_Anim_Variation, 2);
    EXPECT_EQ(WeaponManager::GetAttackAnimHash_ByEquipingWeapon(false), Animator::Hash("Attack_Blunt2"));
    EXPECT_EQ(WeaponManager::GetAttackAnimHash_ByEquipingWeapon(true), Animator::Hash("Attack_Blunt_Crit"));
    // The critical hit used up the turn of Attack_Blunt, so Attack_Blunt2 comes again. The four
    // calls run Blunt2, critical, Blunt2, Blunt: odd turns give the second variant and even turns
    // the first.
    EXPECT_EQ(WeaponManager::GetAttackAnimHash_ByEquipingWeapon(false), Animator::Hash("Attack_Blunt2"));
    EXPECT_EQ(WeaponManager::GetAttackAnimHash_ByEquipingWeapon(false), Animator::Hash("Attack_Blunt"));
}

TEST_F(Collections, TwoDrawsAreFixedAndOnlyNewCardsAreAnnounced) {
    const auto drawn = WeaponManager::GetRandomWeapon_Many(40, E_Rarity::Unique, E_Rarity::Unique);
    EXPECT_EQ(drawn[0].Id, SWORD);
    EXPECT_EQ(drawn[1].Id, CROSSBOW);
    // Starts with the two fixed draws, because the loop begins at the third.
    std::set<int> seen{SWORD, CROSSBOW};
    for (std::size_t i = 2; i < drawn.size(); ++i) {
        EXPECT_EQ(ForWeapon::WeaponKind::LookUp(drawn[i].Id)->Rarity_Enum, E_Rarity::Unique);
        // insert reports true the first time an id is seen, so IsNew must hold for that draw and
        // for no later draw of the same weapon.
        EXPECT_EQ(drawn[i].IsNew, seen.insert(drawn[i].Id).second);
    }
    // Each of the 40 draws is worth one card, including the one that first brings a weapon, while
    // the event counts distinct weapons.
    int cards = 0;
    for (const auto& [id, status] : WeaponManager::OwnList())
        cards += status->Count;
    EXPECT_EQ(cards, 40);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Weapon_Get), std::ssize(seen));
}

// Leaves most rarities without a weapon, and points the sword at upgrade group 404, which has no
// row. Weapon 8, with rarity 0, is there to be passed over.
class SparseTables : public Testing::CollectionGame {
    void Prepare() override {
        engine.AddAsset("text/statics/WeaponData_1.json", R"([{"id": ""},
            {"id": 1002, "Rarity": 2, "IconSprite": "Weapon_1002", "UpgradeGroup": 404},
            {"id": 7, "Rarity": 7}, {"id": 8, "Rarity": 0}])");
    }
};

TEST_F(SparseTables, DrawsSkipRaritiesWithoutRows) {
    // Both flags are cleared because the first two draws are otherwise fixed and would not go
    // through the random choice.
    UserDataManager::SetIsFirstGacha(false);
    UserDataManager::SetIsSecondGacha(false);
    std::set<int> ids;
    for (int i = 0; i < 50; ++i)
        ids.insert(GachaHelper::GetRandomWeapon(E_Rarity::NONE, E_Rarity::NONE).Id);
    EXPECT_THAT(ids, ElementsAre(7, SWORD));
    // Neither rarity in this range has a row, so the result is empty and not two invalid draws.
    EXPECT_THAT(WeaponManager::GetRandomWeapon_Many(2, E_Rarity::Magic, E_Rarity::Rare), IsEmpty());
}

TEST_F(SparseTables, AWeaponWithoutAnUpgradeRowShowsAsAtItsMaximum) {
    WeaponManager::AcquireWeapon(SWORD);
    Hud().OpenMenu_WeaponInventory();
    EXPECT_EQ(TextOf("Weapon_1002/CountGauge/TMP_Text"), "MAX");
    Tap("Weapon_1002");
    EXPECT_EQ(TextOf("WeaponDetailView/TMP_Num"), "MAX");
    EXPECT_FALSE(IsShown("WeaponDetailView/BTN_Upgrade"));
}

TEST_F(Collections, WeaponsAreDrawnEquippedAndLevelledThroughThePointer) {
    Give(Stackable_SoulStone2, 4);
    Hud().OpenMenu_ChestManagementView(nullptr);
    Tap("BTN_WeaponDraw");
    Tap("BTN_Draw_5");
    // Five draws cost more than the 4 stones held, so the tap takes nothing; the two single draws
    // below take one each.
    EXPECT_EQ(Held(Stackable_SoulStone2), 4);
    Tap("BTN_Draw_1");
    Tap("BTN_Draw_1");
    EXPECT_EQ(Held(Stackable_SoulStone2), 2);
    // The second draw replaces the card of the first, so one place is in use, not two.
    EXPECT_TRUE(IsShown("Drawn_0") && !IsShown("Drawn_1"));
    engine.RunSeconds(3.1);
    EXPECT_FALSE(IsShown("Drawn_0"));
    Tap("WeaponGachaUI/BTN_Close");

    const UpgradeData& upgrade = FirstUpgradeOf(SWORD);
    // The first two draws are fixed, so the sword and the crossbow are owned by now. Cards and
    // money are set to exactly one level up, which is why the upgrade button is gone after it.
    WeaponManager::GetWeaponStatus_ByWeaponId(SWORD)->Count = upgrade.Exp;
    Give(upgrade.RequireType_Enum, upgrade.RequireCost);
    Hud().OpenMenu_ChestManagementView(nullptr);
    Tap("BTN_Weapons");
    EXPECT_EQ(Hud().GetGameObject().Find("Weapon_2002")->SiblingIndex(), 0) << "equal rarities: the higher id first";
    Tap("Weapon_1002");
    Tap("WeaponDetailView/BTN_Upgrade");
    EXPECT_EQ(TextOf("Weapon_1002/Level"), "Lv. 2");
    EXPECT_FALSE(IsShown("WeaponDetailView/BTN_Upgrade"));

    Tap("WeaponDetailView/BTN_Equip");
    EXPECT_FALSE(IsShown("WeaponManagementView/BTN_Select_1"));
    const Price slotPrice = WeaponManager::SLOT_SHOP.PriceOf(1);
    // The reference is held while the money changes, so the label has to be recoloured in place,
    // without the view being opened again.
    const Text& priceLabel = *Hud().GetGameObject().Find("WeaponManagementView/Sale_1/TMP_Price")->GetComponent<Text>();
    EXPECT_NE(priceLabel.GetColor(), COLOR_WHITE);
    Give(slotPrice.type, slotPrice.amount);
    EXPECT_EQ(priceLabel.GetColor(), COLOR_WHITE);
    Tap("WeaponManagementView/Sale_1/BTN_Purchase");
    Tap("WeaponManagementView/BTN_Select_1");
    EXPECT_THAT(WeaponManager::EquipingWeaponId_SubList(), ElementsAre(Pair(1, SWORD)));
    EXPECT_TRUE(IsShown("Weapon_1002/EquipIcon"));

    // Tapping the filled slot opens the same detail view as tapping the weapon's card, here with
    // the button to unequip.
    Tap("SubSlot_1");
    Tap("WeaponDetailView/BTN_UnEquip");
    EXPECT_FALSE(IsShown("Weapon_1002/EquipIcon") || IsShown("SubSlot_1/ItemIcon"));
    Tap("Weapon_2002");
    Tap("WeaponDetailView/BTN_Equip");
    Tap("BTN_Select_Main");
    EXPECT_EQ(WeaponManager::EquipingWeaponId_Main(), CROSSBOW);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Collections, AlliesAreUnknownUntilOwnedAndThenEquippedThroughThePointer) {
    AllyManager::AcquireAlly(LAMB, false);
    Hud().OpenMenu_AllyInventory();
    EXPECT_TRUE(IsShown("Ally_2/UnknownMark") && !IsShown("Ally_1/UnknownMark"));
    Tap("Ally_2");
    EXPECT_EQ(TextOf("AllyDetailView/TMP_Name"), "???");
    EXPECT_TRUE(IsShown("AllyDetailView/TMP_WhereLive") && !IsShown("AllyDetailView/BTN_Equip"));
    Tap("AllyDetailView/BTN_Close");

    Tap("Ally_1");
    Tap("AllyDetailView/BTN_Equip");
    // Choosing to equip only opens the slot selection; cancelling there must leave the slots as
    // they were.
    Tap("AllyManagementView/BTN_Cancel");
    EXPECT_THAT(AllyManager::EquipingAllyId_List(), IsEmpty());
    Tap("Ally_1");
    Tap("AllyDetailView/BTN_Equip");
    Tap("AllyManagementView/BTN_Select_0");
    EXPECT_THAT(AllyManager::EquipingAllyId_List(), ElementsAre(Pair(0, LAMB)));
    EXPECT_TRUE(IsShown("Ally_1/EquipIcon"));
    EXPECT_THAT(log.errors, IsEmpty());
}

// The cards cannot be bought, so a level up that lacks them says how many, on the ally and weapon screens alike; one
// that lacks only the price shows the price.
TEST_F(Collections, ALevelUpThatLacksCardsSaysHowManyInPlaceOfThePrice) {
    AllyManager::AcquireAlly(LAMB, false);
    WeaponManager::AcquireWeapon(SWORD);
    struct Screen {
        const char *open, *card, *view;
        std::shared_ptr<SaveData::CollectionStatus> status;
        const UpgradeData& upgrade;
    };
    const auto lamb = AllyManager::GetAllyStatus_ByAllyId(LAMB);
    for (const Screen& screen : {Screen{"allies", "Ally_1", "AllyDetailView", lamb,
                                        *UpgradeData::Get(Halvora::Statics::AllyData::Get(LAMB)->UpgradeGroup, 1)},
                                 Screen{"weapons", "Weapon_1002", "WeaponDetailView",
                                        WeaponManager::GetWeaponStatus_ByWeaponId(SWORD), FirstUpgradeOf(SWORD)}}) {
        SCOPED_TRACE(screen.open);
        const std::string view = screen.view;
        struct Case {
            int cardsShort, money;
            std::string price;
        };
        // The first two cases lack cards and check the singular and the plural. The third has the
        // cards but is one short of the price, so the price is shown.
        for (const Case& given :
             {Case{1, 999, "Needs 1 more card"}, Case{2, 999, "Needs 2 more cards"},
              Case{0, screen.upgrade.RequireCost - 1, std::to_string(screen.upgrade.RequireCost)}}) {
            screen.status->Count = screen.upgrade.Exp - given.cardsShort;
            Give(screen.upgrade.RequireType_Enum, given.money);
            screen.open == std::string("allies") ? Hud().OpenMenu_AllyInventory() : Hud().OpenMenu_WeaponInventory();
            Tap(screen.card);
            EXPECT_THAT(TextOf(view + "/TMP_Upgrade_Cost"), testing::HasSubstr(given.price));
            const Color count = Hud().GetGameObject().Find(view + "/TMP_Num")->GetComponent<Text>()->GetColor();
            // The card count is red exactly when cards are lacking; lacking money alone does not
            // colour it.
            EXPECT_EQ(count == WorldManager::SO_Config().Color_RedError, given.cardsShort > 0);
            EXPECT_FALSE(IsShown(view + "/BTN_Upgrade"));
            // Both views are closed so that the next case opens them anew, with the count and
            // money just set.
            Tap(view + "/BTN_Close");
            Tap(std::string(screen.open == std::string("allies") ? "AllyManagementView" : "WeaponManagementView") +
                "/BTN_Close");
        }
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Collections, AScreenKeepsClearOfANotchWhileItsDimmerCoversIt) {
    constexpr int NOTCH = 120;
    Engine::Screen::SetInsets({.top = NOTCH});
    Hud().OpenMenu_AllyInventory();
    engine.RunSeconds(0.5);

    const auto top = [](std::string_view path) {
        return Hud().GetGameObject().Find(path)->GetComponent<Engine::RectTransform>()->WorldRect().Max().y;
    };
    // World y grows upwards, so the button's top edge must lie at least 120 below the screen's
    // height, while the dimmer behind it must still reach the full height.
    EXPECT_LE(top("AllyManagementView/BTN_Close"), Engine::Screen::Height() - NOTCH);
    EXPECT_GE(top("AllyManagementView/BTN_BgBlack"), Engine::Screen::Height());
}

} // namespace
} // namespace Tavrel
