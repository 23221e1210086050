/*
 * Checks how eggs are gathered, timed and opened, using the managers, the hatching screen and the
 * nests of a running scene together. An egg in a slot is revealed by the wall clock, and once that
 * time is over it gives its rewards and frees the slot. Tests pass time by running frames or by
 * JumpClock, which leaves the clock standing. The state is shared through static managers and
 * their saved records, and Relaunch makes a manager take its record up again.
 */
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "guidance/global_event_manager.h"
#include "progression/chests/chest_manager.h"
#include "progression/chests/chest_spawner.h"
#include "progression/collection_game.h"
#include "progression/weapons/weapon_manager.h"
#include "statics/data_base.h"
#include "statics/records/chest_data.h"
#include "statics/records/remote_config.h"

namespace Tavrel {
namespace {

using Halvora::Statics::ChestData;
using Halvora::Statics::ChestSpawnerData;
using Halvora::Statics::DataBase;
using Halvora::Statics::RemoteConfig;
using testing::IsEmpty;

constexpr int MEADOW_EGG = 2;
constexpr int NO_SUCH_ID = 987654;

class Chests : public Testing::CollectionGame {
protected:
    // Stops the wall clock that much later; frames no longer move it.
    static void JumpClock(double seconds) {
        // The later time is worked out once, when the lambda is made, so the clock stands still at
        // it. A second jump would count from there.
        WallClock::SetSource([later = WallClock::AddSeconds(WallClock::NowTicks(), seconds)] { return later; });
    }

    static double RevealSeconds(int slot) {
        // The slot must hold an egg, since an empty one is null. The result is the whole length of
        // the reveal, not what is left of it.
        const ChestStatus& chest = *ChestManager::OwnChestList()[slot];
        return WallClock::SecondsBetween(chest.RevealStartTimeTick, chest.RevealFinishTimeTick);
    }

    static GameObject& Nest() { return *Scene::Find("Nest_Stage1"); }
    static FieldChest* EggInNest() { return Nest().GetComponentInChildren<FieldChest>(); }

    void WakeNests() {
        // Nests stay empty until this event is counted, and the two frames let them act on it.
        GlobalEventManager::AddEventCount(E_GlobalEventType::Build_Smithy, 1, 0);
        engine.RunFrames(2);
    }

    void WalkInto(const GameObject& object) {
        // The height is dropped, so the hero is put at height 0. Going by way of the origin makes
        // him arrive anew even if he was there already.
        const Vec3 place = object.GetTransform().Position() * Vec3(1, 0, 1);
        PlaceHero(VEC_ZERO);
        PlaceHero(place);
    }
};

TEST_F(Chests, TheFirstRevealIsQuickAndSlotsFillFromTheLowest) {
    EXPECT_FALSE(ChestManager::AcquireChest(NO_SUCH_ID));
    EXPECT_TRUE(ChestManager::AcquireChest(MEADOW_EGG));
    EXPECT_FALSE(ChestManager::AcquireChest(MEADOW_EGG));
    ChestManager::SetUnlockedSlotCount(3);
    EXPECT_TRUE(ChestManager::AcquireChest(MEADOW_EGG));
    EXPECT_DOUBLE_EQ(RevealSeconds(0), RemoteConfig::GetFloat(RemoteConfig::FirstChest_OpenTimeSec));
    EXPECT_DOUBLE_EQ(RevealSeconds(1), ChestData::Get(MEADOW_EGG)->RevealTimeSec);

    // The clock moves by slot 0's time alone, which is not enough for slot 1. Slot 0 is then
    // emptied, and it is the lowest free one although slot 2 is free too.
    JumpClock(RevealSeconds(0));
    ChestManager::TryRevealCompleteChest_AllSlot();
    EXPECT_FALSE(ChestManager::TryGetReward_RevealedChest_AtSlot(1));
    EXPECT_TRUE(ChestManager::TryGetReward_RevealedChest_AtSlot(0));
    int emptySlot = -1;
    EXPECT_TRUE(ChestManager::TryGetEmptySlotIndex(emptySlot));
    EXPECT_EQ(emptySlot, 0);
}

TEST_F(Chests, AStoredRecordIsBounded) {
    SaveData_Chest& record = *SaveDataManager::GetData<SaveData_Chest>();
    // The record is spoiled with 40 slots, nine entries, an id without data, and an egg in place 1
    // that claims slot 33. After the relaunch both counts are at the limit, the unknown egg is
    // gone, and the slot number follows from the place in the list.
    record.UnlockedSlotCount = 40;
    record.OwnChestList.assign(9, nullptr);
    record.OwnChestList[0] = std::make_shared<ChestStatus>(ChestStatus{.ID_Chest = NO_SUCH_ID});
    record.OwnChestList[1] = std::make_shared<ChestStatus>(ChestStatus{.ID_Chest = MEADOW_EGG, .SlotIndex = 33});
    Relaunch<ChestManager>();

    EXPECT_EQ(ChestManager::UnlockedSlotCount(), ChestManager::CHEST_SLOT_COUNT_LIMIT);
    ASSERT_EQ(std::ssize(ChestManager::OwnChestList()), ChestManager::CHEST_SLOT_COUNT_LIMIT);
    EXPECT_EQ(ChestManager::OwnChestList()[0], nullptr);
    EXPECT_EQ(ChestManager::OwnChestList()[1]->SlotIndex, 1);
    EXPECT_FALSE(ChestManager::TryRevealCompleteChest_AtSlot(33));
}

TEST_F(Chests, AnEggHatchesOnTheOpenScreenAndItsRewardsAreTappedThrough) {
    ChestManager::AcquireChest(MEADOW_EGG);
    Hud().OpenMenu_ChestManagementView(nullptr);
    EXPECT_EQ(TextOf("Tile_0/TMP_RemainTime"), fmt::format("{}s", RevealSeconds(0) + 1));
    ASSERT_TRUE(engine.RunUntil([] { return IsShown("BTN_Hatch_0"); }, RevealSeconds(0) + 2));

    Tap("BTN_Hatch_0");
    // The tap gives the rewards at once; the pages that follow show them, one page for each tap.
    EXPECT_FALSE(ChestManager::IsFullSlot() || IsShown("BTN_Hatch_0"));
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::OpenTreasureBox), 1);
    EXPECT_GT(UserDataManager::Gem(), 0);
    EXPECT_NE(WeaponManager::GetWeaponStatus_ByWeaponId(1002), nullptr);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Ally_Get), 1);
    for (const char* page :
         {"GO_Frame_ChestReady", "GO_Frame_Item", "GO_Frame_Item", "GO_Frame_Weapon", "GO_Frame_Ally"}) {
        EXPECT_TRUE(IsShown(std::string("ChestRewardView/") + page)) << page;
        Tap("ChestRewardView/BTN_BgBlack");
    }
    EXPECT_FALSE(IsShown("ChestRewardView"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Chests, AnEggThatCameDueWhileTheGameWasClosedIsReadyAtOnce) {
    ChestManager::AcquireChest(MEADOW_EGG);
    engine.RunFrames(3);
    SaveData_Chest& record = *SaveDataManager::GetData<SaveData_Chest>();
    // Emptying the list before loading proves that the egg comes from the store, which the three
    // frames gave it time to reach.
    record.OwnChestList.clear();
    record.Load();
    Relaunch<ChestManager>();
    JumpClock(3600);
    Hud().OpenMenu_ChestManagementView(nullptr);
    EXPECT_TRUE(IsShown("BTN_Hatch_0"));
}

TEST_F(Chests, TheShopTakesItsPriceAndRefusesOneThatIsUnreadable) {
    const int price = RemoteConfig::GetInt(RemoteConfig::ChestShop_ChestPrice_Wooden);
    const_cast<RemoteConfig*>(DataBase::Get<RemoteConfig>(RemoteConfig::ChestShop_ChestPrice_Silver))->value = "cheap";
    // The gems pay for one egg and leave 1: at a price of 30 there would be 31. That 1 also shows
    // that the unreadable price took nothing.
    UserDataManager::SetGem(price + 1);
    Hud().OpenMenu_ChestManagementView(nullptr);
    Tap("BTN_Gacha_2");
    EXPECT_FALSE(IsShown("ChestRewardView"));
    Tap("BTN_Gacha_1");
    EXPECT_TRUE(IsShown("ChestRewardView"));
    EXPECT_EQ(UserDataManager::Gem(), 1);
    EXPECT_TRUE(IsShown("IMG_BtnFrame_Off_1"));
}

TEST_F(Chests, ANestWaitsForTheSmithyRegrowsAndForgetsADroppedEgg) {
    engine.RunFrames(5);
    EXPECT_EQ(EggInNest(), nullptr);
    WakeNests();
    const Ref<FieldChest> first = EggInNest();
    ASSERT_NE(first, nullptr);
    WalkInto(Nest());
    ASSERT_TRUE(Hero().IsCarryingChest());
    EXPECT_EQ(EggInNest(), nullptr);

    PlaceHero(VEC_ZERO);
    const auto& row = *DataBase::Get<ChestSpawnerData>(ChestSpawnerData::Nest_Stage1);
    ASSERT_TRUE(engine.RunUntil([] { return EggInNest() != nullptr; }, row.RespawnCoolTimeSec + 2));
    // The hero still carries the first egg, so he gets the notice instead of the regrown one.
    WalkInto(Nest());
    EXPECT_EQ(Nest().Find("Notice")->GetComponent<Text>()->GetText(), "Alread Have an Egg!");

    PlaceHero(VEC_ZERO);
    Hero().ChangeState(E_UnitState::Idle);
    PlaceHero(Nest().GetTransform().Position() + 3.0F * VEC_RIGHT);
    // The first egg, now dropped, has to become interactable before it is taken up again. Taking
    // it must leave the nest's second egg where it is.
    ASSERT_TRUE(engine.RunUntil([&] { return first->Interactable(); }));
    PlaceHero(first->GetTransform().Position() * Vec3(1, 0, 1));
    EXPECT_TRUE(Hero().IsCarryingChest());
    EXPECT_TRUE(Nest().GetComponent<ChestSpawner>()->IsChestSpawned());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Chests, AnEggStaysInItsNestWhileEverySlotIsFull) {
    WakeNests();
    // One slot is open at the start, so a single egg fills them all.
    ChestManager::AcquireChest(MEADOW_EGG);
    WalkInto(Nest());
    EXPECT_FALSE(Hero().IsCarryingChest());
    const GameObject& notice = *Nest().Find("Notice");
    EXPECT_TRUE(notice.IsActiveSelf());
    engine.RunSeconds(2.1);
    EXPECT_FALSE(notice.IsActiveSelf());
}

TEST_F(Chests, AFieldWeaponGoesStraightIntoTheHand) {
    const Ref<GameObject> pickup = &Instantiate(*Templates::Load("ArcadeWorld/EdibleItems/FieldWeapon"),
                                                Hero().GetTransform().Position(), QUAT_IDENTITY);
    engine.RunFrames(3);
    EXPECT_EQ(WeaponManager::EquipingWeaponId_Main(), 1001);
    // A Ref reads as null once its object is destroyed, which is how the used pickup shows.
    EXPECT_EQ(pickup, nullptr);
}

class BarrenNest : public Chests {
    void Prepare() override {
        engine.AddAsset("text/statics/ChestSpawnerData_1.json",
                        R"([{"id": "", "key": ""}, {"id": 1, "key": "Nest_Stage1", "ChestRespawnOrder": ""}])");
    }
};

TEST_F(BarrenNest, StaysIdle) {
    WakeNests();
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("respawn order is empty")));
    // The complaint made on waking is cleared, so a nest that repeats it in later frames fails the
    // test.
    log.errors.clear();
    engine.RunSeconds(1);
    EXPECT_EQ(EggInNest(), nullptr);
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
} // namespace Tavrel
