/*
 * Boots the game and walks the hero onto its purchase pads, gates, shortcuts and building zones to
 * check what is paid, stored, opened and counted. Wood lies in the cargo or the account, flies to
 * a pad as units in the air, and becomes the pad's paid cost and the building's stored status;
 * several tests follow it along that path. The tests move the hero with PlaceHero or Drag and then
 * run the engine, since payment takes time. The later fixtures write save records in Prepare, so
 * that the game starts from them.
 */
#include "app/file_save_util.h"
#include "battle/cargo/cargo_manager.h"
#include "battle/stage_gates/stage_blocker.h"
#include "common/account/user_data_manager.h"
#include "common/camera/camera_helper.h"
#include "engine/core/wall_clock.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "guidance/global_event_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "progression/chests/chest_manager.h"
#include "save_data/records/save_data_account.h"
#include "save_data/records/save_data_cargo.h"
#include "statics/records/chest_data.h"
#include "support/booted_game.h"
#include "support/highest_level.h"
#include "support/spawn.h"
#include "world/buildings/bon_fire.h"
#include "world/buildings/building_manager.h"
#include "world/buildings/short_cut_object.h"
#include "world/buildings/smithy.h"
#include "world/places/purchase_place.h"

#include <gmock/gmock.h>

#include <regex>

namespace Tavrel {
namespace {

constexpr auto WOOD = E_StackableItemType::Stackable_Wood;

class Places : public Testing::BootedGame {
protected:
    void StepOn(const Component& place) { PlaceHero(place.GetTransform().Position()); }
    void StepOn(const Component& owner, std::string_view child) {
        PlaceHero(owner.GetGameObject().Find(child)->GetTransform().Position());
    }

    // Sets the hero down 2 units before the gate along z, walks him forward for 1.3 seconds and
    // asks whether he got past it. It takes for granted that the way leads towards greater z, and
    // it leaves the hero where he stopped.
    bool LetsThrough(const StageBlocker* gate) {
        const Vec3 door = gate->GetTransform().Position();
        PlaceHero(door - VEC_FORWARD * 2.0F);
        Drag({0, 1}, 1.3);
        return Hero().GetTransform().Position().z > door.z;
    }

    // A building that costs 5 wood, with its pad as a child. The two frames let it start before
    // the caller uses it. The id must be free, unless a clash is what the test is about.
    BuildingBase& SpawnBuilding(int id) {
        GameObject& building = Testing::Spawn(
            fmt::format(
                R"({{"components": {{"Building": {{"_id": {}, "_needCostType": "Stackable_Wood", "_needCost": 5, "_purchasePlace": "Pad"}}}},
            "children": [{{"name": "Pad", "base": "ArcadeWorld/Places/PurchasePlace"}}]}})",
                id),
            {9, 0, 1});
        engine.RunFrames(2);
        return *building.GetComponent<BuildingBase>();
    }

    // What is drawn of the pad on the ground, seen from above: x east and y north.
    static Rect DrawnOnTheGround(const PurchasePlace& place) {
        constexpr float FLAT = 0.2F;
        const float ground = place.GetTransform().Position().y;
        std::optional<Rect> drawn;
        for (const Image* image : place.GetGameObject().GetComponentsInChildren<Image>(true)) {
            const RectTransform& rect = *image->GetComponent<RectTransform>();
            const Rect local = rect.LocalRect();
            // Starting from the extremes makes the first corner set both bounds. All four corners
            // are needed, because a turned rectangle's extent in the world is not given by its
            // minimum and maximum alone.
            Vec2 low(std::numeric_limits<float>::max());
            Vec2 high(std::numeric_limits<float>::lowest());
            bool flat = true;
            for (const Vec2& corner :
                 {local.min, local.Max(), Vec2(local.min.x, local.Max().y), Vec2(local.Max().x, local.min.y)}) {
                const Vec3 world = rect.LocalToWorld(corner);
                flat = flat && std::abs(world.y - ground) < FLAT;
                low = glm::min(low, Vec2(world.x, world.z));
                high = glm::max(high, Vec2(world.x, world.z));
            }
            // One corner off the ground is enough to leave an image out, so upright pictures and
            // labels do not widen the result.
            if (flat)
                drawn = drawn ? drawn->Union({low, high - low}) : Rect{low, high - low};
        }
        // With nothing flat the rectangle is empty, and the caller's check of its area reports
        // that.
        return drawn.value_or(Rect{});
    }

    // Null when no building claims the place.
    static BuildingBase* OwnerOf(const PurchasePlace& place) {
        for (BuildingBase* building : Scene::FindComponents<BuildingBase>(true))
            if (building->GetPurchasePlace() == &place)
                return building;
        return nullptr;
    }
};

// Where the camera shows the hero's feet on the rim of a pad, from any side, he pays: his body just reaches over what
// is drawn of it. The sides that he cannot stand on, such as a building's face, are left out; the lower one, where he
// walks in from the camera's side, is always there.
TEST_F(Places, EveryPadTakesAHeroWhoseFeetAreOnWhatIsDrawnOfIt) {
    // How far his body reaches over the rim.
    constexpr float OVER_THE_RIM = 0.05F;
    // Something solid pushes the hero away from where he is put; if he ends up further off than
    // this, that side is skipped.
    constexpr float STOOD = 0.02F;
    const float body = Hero().GetComponent<SphereCollider>()->Radius();
    const auto places = Scene::FindComponents<PurchasePlace>(true);
    ASSERT_FALSE(places.empty());
    for (const PurchasePlace* place : places) {
        SCOPED_TRACE(place->GetGameObject().Path());
        BuildingBase* building = OwnerOf(*place);
        ASSERT_NE(building, nullptr);
        // A locked building takes no payment, so each is unlocked before its pad is tried.
        building->UnlockBuilding();
        const Rect drawn = DrawnOnTheGround(*place);
        ASSERT_GT(drawn.size.x * drawn.size.y, 1) << "nothing drawn on the ground";

        bool stoodBelow = false;
        for (int east = -1; east <= 1; ++east)
            for (int north = -1; north <= 1; ++north) {
                if (east == 0 && north == 0)
                    continue;
                // The eight directions are the sides and corners. The rim point is the centre plus
                // half the size along each axis, and the feet go outwards from it by the body's
                // radius less the overlap: with a radius of 0.5 they would stand 0.45 outside. The
                // direction is normalized so that corners are no further off than sides.
                const Vec2 out = Normalized(Vec2(east, north));
                const Vec2 rim = drawn.Center() + Vec2(east, north) * drawn.size * 0.5F;
                const Vec2 feet = rim + out * (body - OVER_THE_RIM);
                // The drawn rectangle's y is the world's z, so it goes into the third component.
                const Vec3 at(feet.x, place->GetTransform().Position().y, feet.y);
                PlaceHero(at);
                if (glm::distance(Hero().Position(), at) > STOOD)
                    continue;
                stoodBelow = stoodBelow || (east == 0 && north == -1);
                // One unit a try, so that the place is never bought.
                UserDataManager::AddStackableItem(place->NeedCostType(), 1);
                const int paid = place->PaiedCost();
                engine.RunSeconds(PurchasePlace::WAIT_FOR_START_REQUEST + 0.3);
                // Units still flying count as well, since the one paid may not have landed yet.
                EXPECT_GT(place->PaiedCost() + place->UnitsInFlight(), paid)
                    << "feet on the rim at " << east << ", " << north;
                // Leaving the pad for a second lets the unit land. Still in flight, it would pass
                // for a payment made from the next side.
                PlaceHero(VEC_ZERO);
                engine.RunSeconds(1);
            }
        EXPECT_TRUE(stoodBelow) << "the hero can stand on the lower rim";
    }
}

// Wood goes through every stage here. The locked bonfire takes none, the tutorial step unlocks it,
// and the first 4 are kept as a part payment. The second load is what remains plus 2, so exactly 2
// stay in the cargo after the purchase, and the finished bonfire's zone then moves them to the
// account.
TEST_F(Places, TheBonfireIsPaidInInstalmentsAndThenTakesTheCargo) {
    const BonFire& bonfire = *Scene::FindComponent<BonFire>();
    const PurchasePlace& pad = *bonfire.GetPurchasePlace();
    CargoManager::AddStackableItem(WOOD, 4);
    StepOn(pad);
    engine.RunSeconds(1);
    EXPECT_EQ(CargoManager::CurCargo(), 4) << "a locked building takes nothing";

    OnBoardingManager::SetTutoProgress(E_TutoProgress::BuildCampfire);
    engine.RunSeconds(2);
    EXPECT_EQ(BuildingManager::BuildingStatusList()->ValueOr(bonfire.ID())->PaiedValue, 4);

    PlaceHero(VEC_ZERO);
    CargoManager::AddStackableItem(WOOD, pad.RemainingCost() + 2);
    StepOn(pad);
    engine.RunSeconds(4);
    EXPECT_TRUE(bonfire.IsPurchased());
    EXPECT_EQ(CargoManager::CurCargo(), 2);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Build_BonFire), 1);
    EXPECT_TRUE(OnBoardingManager::Visible_UI_Ability());

    StepOn(bonfire, "Zone");
    engine.RunSeconds(2);
    EXPECT_EQ(CargoManager::CurCargo(), 0);
    EXPECT_EQ(UserDataManager::GetStackableItemAmount(WOOD), 2);
}

// The status is in the list before the building is spawned, and its 8 exceed the cost of 5. The
// purchase therefore happens at the start, without the hero, and counts as one build.
TEST_F(Places, AStoredPaymentThatCoversTheCostBuysAtStart) {
    auto status = std::make_shared<BuildingStatusBase>(70, E_BuildingSaveDataType::BasicBuilding);
    status->PaiedValue = 8;
    (*BuildingManager::BuildingStatusList())[70] = status;
    EXPECT_TRUE(SpawnBuilding(70).IsPurchased());
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Build), 1);
}

// The bonfire holds the id already. The twin logs one error and must then ignore being unlocked
// and purchased, so that it cannot write into the bonfire's status.
TEST_F(Places, ABuildingWithATakenIdStaysInert) {
    const int errors = Log::ErrorCount();
    BuildingBase& twin = SpawnBuilding(Scene::FindComponent<BonFire>()->ID());
    twin.UnlockBuilding();
    twin.PurchasedBuilding();
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_FALSE(twin.IsInitialized() || twin.IsUnlocked() || twin.IsPurchased());
}

TEST_F(Places, APaymentArrivesEvenWhenThereIsNoPieceToCarryIt) {
    // An empty template leaves nothing to fly from the hero to the pad. The payment must not
    // depend on that piece: 9 - 5 = 4 remain. It is replaced before the hero steps on, so no
    // earlier payment has used the real one.
    engine.AddAsset("ArcadeWorld/Stackable/Stackable_Bone.template.json", "{}");
    PurchasePlace& pad = *SpawnBuilding(70).GetPurchasePlace();
    pad.SetNeedCostType(E_StackableItemType::Stackable_Bone);
    UserDataManager::AddStackableItem(E_StackableItemType::Stackable_Bone, 9);
    StepOn(pad);
    engine.RunSeconds(2);
    EXPECT_TRUE(pad.IsPurchased());
    EXPECT_EQ(UserDataManager::GetStackableItemAmount(E_StackableItemType::Stackable_Bone), 4);
}

TEST_F(Places, APauseSavesTheUnitsInTheAirAndCountsThemOnce) {
    const PurchasePlace& pad = *SpawnBuilding(70).GetPurchasePlace();
    UserDataManager::AddStackableItem(WOOD, 3);
    StepOn(pad);
    // Stops at the moment when all 3 units have left the account; the next check makes sure that
    // none has reached the pad. At this point they exist in the air alone.
    ASSERT_TRUE(engine.RunUntil([] { return UserDataManager::GetStackableItemAmount(WOOD) == 0; }));
    ASSERT_EQ(pad.PaiedCost(), 0);

    engine.Runtime().SetPaused(true);
    SaveData_Building stored;
    stored.Load();
    EXPECT_EQ(stored.BuildingStatusList.ValueOr(70)->PaiedValue, 3);
    engine.Runtime().SetPaused(false);
    engine.RunSeconds(1);
    // The pause stored the units as paid while they were still flying. Were they added again on
    // landing, this would be 6.
    EXPECT_EQ(pad.PaiedCost(), 3);
    EXPECT_TRUE(CargoManager::CargoItemList()->empty()) << "paying from the account leaves no 0 in the cargo";
}

// A kill at any later frame must find the units in one of the three.
TEST_F(Places, WhatIsPaidIsStoredAsSoonAsWhereItCameFrom) {
    const PurchasePlace& pad = *SpawnBuilding(70).GetPurchasePlace();
    CargoManager::AddStackableItem(WOOD, 2);
    UserDataManager::AddStackableItem(WOOD, 2);
    // Loads the three records afresh at every call, so the sum is what a new launch would find and
    // not what the running game holds in memory. A building without a stored status counts as 0.
    const auto stored = [] {
        SaveData_Account account;
        account.Load();
        SaveData_Cargo cargo;
        cargo.Load();
        SaveData_Building buildings;
        buildings.Load();
        const auto building = buildings.BuildingStatusList.ValueOr(70);
        return account.StackableItems.ValueOr(static_cast<int>(WOOD)) +
               cargo.StackableItems.ValueOr(static_cast<int>(WOOD)) + (building ? building->PaiedValue : 0);
    };
    // This frame gives the game the chance to store the items just added. The 2 and 2 stay below
    // the cost of 5, so the pad takes them all and no purchase uses them up.
    engine.RunFrames(1);
    ASSERT_EQ(stored(), 4);

    StepOn(pad);
    engine.RunSeconds(2);
    ASSERT_EQ(pad.PaiedCost(), 4) << "the building is still open";
    EXPECT_EQ(stored(), 4);
}

TEST_F(Places, TheSiteRisesWithThePayment) {
    const GameObject& site = Testing::Spawn(R"({"children": [{"name": "Low"}, {"name": "High"}], "components": {
        "PurchasePlace": {"_needCost": 4},
        "PurchaseProgressModelManager": {"_hostPurchasePlace": ".", "_modelSteps_ZeroToFull": ["Low", "High"]}}})");
    // The steps replace each other: a quarter paid shows Low, half shows High alone, and nothing
    // is shown before the first unit or after the last.
    for (const auto& [paid, low, high] :
         {std::tuple{0, false, false}, {1, true, false}, {2, false, true}, {4, false, false}}) {
        site.GetComponent<PurchasePlace>()->SetPaiedCost(paid);
        EXPECT_EQ(site.Find("Low")->IsActiveSelf(), low) << paid;
        EXPECT_EQ(site.Find("High")->IsActiveSelf(), high) << paid;
    }
}

TEST_F(Places, ARepeatablePlaceKeepsTheSurplusOfOnePurchase) {
    auto& pad = GameObject::Create("Pad").AddComponent<PurchasePlace>();
    int purchases = 0;
    pad.OnSinglePurchased.Add(&pad, [&] { ++purchases; });
    pad.SetIsRepeatPurchasable(true);
    // The pad's cost here is 10, as 25 - 15 shows. The 15 left over would pay for another
    // purchase, but one addition buys once and the rest stays as paid.
    pad.AddPaiedCost(25);
    EXPECT_EQ(std::tuple(purchases, pad.PaiedCost(), pad.IsPurchased()), std::tuple(1, 15, false));
    // With no cost there is nothing to divide by, and the rate must come out as 0.
    pad.SetNeedCost(0);
    EXPECT_EQ(pad.PaiedRate(), 0);
}

TEST_F(Places, TheSmithyCountsDownByTheWallClockAndStopsWithoutAChest) {
    Smithy& smithy = *Scene::FindComponent<Smithy>();
    const GameObject& countdown = *smithy.GetGameObject().Find("Countdown");
    const GameObject& ready = *smithy.GetGameObject().Find("Ready");
    smithy.UnlockBuilding();
    smithy.PurchasedBuilding();
    ASSERT_TRUE(ChestManager::AcquireChest(Halvora::Statics::ChestData::GetAllData().front()->id));

    const auto chest = ChestManager::GetAllChestStatus().front();
    // The chest's finish is moved by hand, and OnApplicationPause(false) makes the smithy look at
    // it again, as on a return to the game. The label shows one second more than the 90 that
    // remain.
    chest->RevealFinishTimeTick = WallClock::AddSeconds(WallClock::NowTicks(), 90);
    smithy.OnApplicationPause(false);
    EXPECT_EQ(countdown.Find("TimeLeft")->GetComponent<Text>()->GetText(), "1m31s");
    engine.RunSeconds(92);
    EXPECT_TRUE(ready.IsActiveSelf() && !countdown.IsActiveSelf());

    chest->RevealFinishTimeTick = WallClock::AddSeconds(WallClock::NowTicks(), 2);
    smithy.OnApplicationPause(false);
    // The chest disappears while its countdown of 2 seconds runs. Running on past that end must
    // neither reach into the missing chest nor show either sign.
    SaveDataManager::GetData<SaveData_Chest>()->OwnChestList.front() = nullptr;
    smithy.OnApplicationPause(false);
    engine.RunSeconds(5);
    EXPECT_FALSE(ready.IsActiveSelf() || countdown.IsActiveSelf());
}

// At first no gate lets the hero through, and each shows its notice. After stage 4 is unlocked the
// camera is called back to the hero 1.6 seconds in, and the gates up to stage 4 must open all the
// same, while those beyond stay shut.
TEST_F(Places, GatesBlockTheWayUntilTheirStageIsReachedOrPassedWhateverTheCameraDoes) {
    const auto gates = Scene::FindComponents<StageBlocker>();
    for (const StageBlocker* gate : gates) {
        EXPECT_FALSE(LetsThrough(gate));
        EXPECT_TRUE(gate->GetGameObject().Find("Notice")->IsActiveSelf());
    }

    WorldManager::SetUnlockedStage(4);
    engine.RunSeconds(1.6);
    CameraHelper::FocusCamera(&Hero().GetTransform());
    engine.RunSeconds(6);
    for (const StageBlocker* gate : gates)
        EXPECT_EQ(LetsThrough(gate), gate->TargetStage() <= 4) << gate->TargetStage();
}

// Stepping on a shortcut starts the passage at once. The short run after it lets the hero come to
// rest before his distance to the end is measured.
TEST_F(Places, EveryShortcutSetsTheHeroDownAtItsEnd) {
    for (const auto* shortcut : Scene::FindComponents<ArcadeWorld::ForBuilding::ShortCutObject>()) {
        StepOn(*shortcut);
        ASSERT_TRUE(Hero().UsingShorCut());
        ASSERT_TRUE(engine.RunUntil([] { return !Hero().UsingShorCut(); }));
        engine.RunSeconds(0.3);
        const Vec3 end = shortcut->GetGameObject().Find("End")->GetTransform().Position();
        EXPECT_LT(glm::distance(Hero().GetTransform().Position(), end), 0.3F);
    }
}

// Writes the records of an earlier session: the highest level of the table with its experience, a
// bonfire that is unlocked with 4 paid, and a smithy at level 1. Each record is loaded before it
// is changed, so that the save keeps its other members.
class PlacesAtALaterLaunch : public Places {
protected:
    void Prepare() override {
        SaveData_Account account;
        account.Load();
        const auto highest = Testing::HighestLevel::OfTheTable();
        account.Level = highest.level;
        account.Exp_Acc = highest.experience;
        account.Save();
        SaveData_Building buildings;
        buildings.Load();
        auto bonfire = std::make_shared<BuildingStatusBase>(1, E_BuildingSaveDataType::BasicBuilding);
        bonfire->Unlocked = true;
        bonfire->PaiedValue = 4;
        buildings.BuildingStatusList[1] = bonfire;
        // The smithy needs its own status type, and its level alone marks it as bought; no paid
        // value is set.
        auto smithy = std::make_shared<BuildingStatus_Smithy>(3, E_BuildingSaveDataType::Smithy);
        smithy->Level = 1;
        buildings.BuildingStatusList[3] = smithy;
        buildings.Save();
    }
};

// Restoring must not repeat what building does: the stored 4 stay on the bonfire's pad, every gate
// is open, and no build event is counted for the smithy. One visit to its zone counts as one
// entry, however long the hero stands there.
TEST_F(PlacesAtALaterLaunch, StandAsTheyWereLeftAndCountNothingAgain) {
    const BonFire& bonfire = *Scene::FindComponent<BonFire>();
    EXPECT_TRUE(bonfire.Visible_PurchasePlace());
    EXPECT_EQ(bonfire.GetPurchasePlace()->PaiedCost(), 4);
    for (const StageBlocker* gate : Scene::FindComponents<StageBlocker>())
        EXPECT_TRUE(LetsThrough(gate)) << gate->TargetStage();

    const Smithy& smithy = *Scene::FindComponent<Smithy>();
    StepOn(smithy, "Zone");
    engine.RunSeconds(2);
    EXPECT_EQ(smithy.Data()->EnterCount, 1);
    EXPECT_EQ(GlobalEventManager::GetEventCount(E_GlobalEventType::Build), 0);
}

// The smithy's id does not read. The smithy, which finds no status of its own, takes the one that holds no id.
class PlacesWithAnIdThatDoesNotRead : public PlacesAtALaterLaunch {
protected:
    // The base's Prepare must come first, because it stores the text that is edited here. The
    // pattern fits the smithy's id alone, so the bonfire's status stays readable.
    void Prepare() override {
        PlacesAtALaterLaunch::Prepare();
        const std::string stored = Halvora::Core::FileSaveUtil::Load("save_bld_1");
        Halvora::Core::FileSaveUtil::Save("save_bld_1",
                                          std::regex_replace(stored, std::regex(R"("id":"3")"), R"("id":"x")"));
    }
};

// One status with a bad id must not cost the others: the bonfire keeps its 4. The log has to hold
// exactly one line, which names the list.
TEST_F(PlacesWithAnIdThatDoesNotRead, StandAsTheyWereLeftWithOneLine) {
    EXPECT_TRUE(Scene::FindComponent<Smithy>()->IsPurchased());
    EXPECT_EQ(Scene::FindComponent<BonFire>()->GetPurchasePlace()->PaiedCost(), 4);
    EXPECT_THAT(log.errors,
                testing::ElementsAre(testing::EndsWith("save_bld_1 has members that cannot be read: b_list")));
}

} // namespace
} // namespace Tavrel
