/*
 * Checks what the game writes to storage and how it repairs stored records that contradict each
 * other. Stored reads a record back independently of the running game, so expectations on it cover
 * what was really saved. The tests either start a new game, prepare records for a booted one, or
 * stop the loading halfway.
 */
#include "world/world_manager.h"

#include "common/account/user_data_manager.h"
#include "engine/scene/scene.h"
#include "guidance/tutorial/on_boarding_manager.h"
#include "statics/data_base.h"
#include "statics/records/stage_data.h"
#include "support/booted_game.h"
#include "support/highest_level.h"

#include <gmock/gmock.h>

namespace Tavrel {
namespace {

using Halvora::Statics::DataBase;
using Halvora::Statics::StageData;

// Makes a fresh record on each call, so changes to it reach storage only through its own Save.
template <class Record>
std::unique_ptr<Record> Stored() {
    auto record = std::make_unique<Record>();
    record->Load();
    return record;
}

using NewGame = Testing::BootedGame;

TEST_F(NewGame, AnEarnedStageReachesStorageAtOnce) {
    UserDataManager::SetLevel(DataBase::Get<StageData>(3)->UnlockLevel);
    engine.RunFrames(3);
    EXPECT_EQ(Stored<SaveData_World>()->UnlockedStage, 3);
}

class StoredGame : public Testing::BootedGame {
protected:
    // Writes a state that does not fit together: the highest level with no stage unlocked to
    // match, a tutorial step that cannot be resumed as it stands, and a position far from the
    // start.
    void Prepare() override {
        const auto account = Stored<SaveData_Account>();
        const auto highest = Testing::HighestLevel::OfTheTable();
        account->Level = highest.level;
        account->Exp_Acc = highest.experience;
        account->Save();
        const auto tutorial = Stored<SaveData_OnBoarding>();
        tutorial->IsFirstEnter = false;
        tutorial->TutoProgress = E_TutoProgress::EggPickedUp;
        tutorial->Save();
        const auto world = Stored<SaveData_World>();
        world->PlayerPosition = {900, 0, 900};
        world->Save();
    }
};

TEST_F(StoredGame, IsMadeConsistentOnLoading) {
    EXPECT_EQ(WorldManager::UnlockedStage(), DataBase::GetCount<StageData>());
    // The stored step was EggPickedUp; loading has to go back to the step before it.
    EXPECT_EQ(OnBoardingManager::CurrentStep(), E_TutoProgress::PickUpEgg);
    EXPECT_LT(glm::distance(Hero().Position(), WorldManager::TF_Start()->Position()), 0.5F);
}

TEST(World, APauseBeforeThereIsAHeroKeepsItsPositionAndSavesTheRest) {
    Testing::TestEngine engine;
    const auto world = Stored<SaveData_World>();
    world->PlayerPosition = {18, 0, 4};
    world->Save();
    Scene::Load(0);
    // Stops as soon as scene 1 is active, while loading is unfinished. Running on would let the
    // hero appear and the case would be lost.
    ASSERT_TRUE(engine.RunUntil([] { return Scene::ActiveIndex() == 1; }));
    ASSERT_FALSE(GameStarter::LoadFinished());

    OnBoardingManager::SetIsDaggerEat(true);
    engine.Runtime().SetPaused(true);
    // With no hero to ask, the pause must keep the stored position instead of overwriting it,
    // while the tutorial flag set just before is still saved.
    EXPECT_EQ(Stored<SaveData_World>()->PlayerPosition, Vec3(18, 0, 4));
    EXPECT_TRUE(Stored<SaveData_OnBoarding>()->IsDaggerEat);
}

} // namespace
} // namespace Tavrel
