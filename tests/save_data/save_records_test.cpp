#include <gmock/gmock.h>

#include "app/file_save_util.h"
#include "save_data/records/save_data_ability.h"
#include "save_data/records/save_data_account.h"
#include "save_data/records/save_data_ally.h"
#include "save_data/records/save_data_building.h"
#include "save_data/records/save_data_cargo.h"
#include "save_data/records/save_data_chest.h"
#include "save_data/records/save_data_event.h"
#include "save_data/records/save_data_monster_ball.h"
#include "save_data/records/save_data_on_boarding.h"
#include "save_data/records/save_data_quest.h"
#include "save_data/records/save_data_weapon.h"
#include "save_data/records/save_data_world.h"
#include "save_data/save_data_manager.h"
#include "statics/data_base.h"
#include "statics/records/ability_level_up_cost_info.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace Tavrel::SaveData {
namespace {

using Halvora::Core::FileSaveUtil;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct RecordTexts {
    const char* file;
    const char* newGame;
    const char* played;
};

const RecordTexts RECORDS[] = {
    {"save_account_1",
     R"({"isFG":"true", "isSG":"true", "gold":"0", "gem":"0", "lv":"1", "exp":"0", "stack":"{}", "stone":"{}"})",
     R"({"isFG":"false", "isSG":"true", "gold":"2", "gem":"3", "lv":"4", "exp":"500", "stack":"{\"20\":3,\"10\":25}", )"
     R"("stone":"{\"1\":true,\"0\":false}"})"},
    {"save_weap_1", R"({"e_main":"-1", "max_sc":"1", "nai":"0", "e_list":"{}", "o_list":"{}"})",
     R"({"e_main":"102", "max_sc":"2", "nai":"3", "e_list":"{\"1\":1001}", )"
     R"("o_list":"{\"1001\":{\"ID_Weapon\":1001,\"Level\":2,\"Rarity\":3,\"Count\":4}}"})"},
    {"save_bld_1", R"({"b_list":[  ]})",
     R"({"b_list":[ {"id":"3", "s_type":"11", "level":"1", "unlock":"true", "paidv":"40", "gc":"6"}, )"
     R"({"id":"1", "s_type":"0", "level":"0", "unlock":"false", "paidv":"2"} ]})"},
    {"save_world_1", R"({"stage":"1", "player_pos_x":"0", "player_pos_y":"0", "player_pos_z":"0", "e_list":"{}"})",
     R"({"stage":"2", "player_pos_x":"12.5", "player_pos_y":"0.1", "player_pos_z":"-3.25", )"
     R"("e_list":"{\"5\":{\"id\":5,\"EnemyCount\":3,\"LastRespawnedTimeTick\":639028584000000001}}"})"},
    {"save_onboarding_1",
     R"({"isFirst":"true", "isFirstChest":"true", "isDagger":"false", "isBonFire":"false", "v_abi":"false", )"
     R"("v_ball":"false", "v_a_inv":"false", "v_w_inv":"false", "v_crg":"false", "v_wrd":"false", "tuto":"0"})",
     R"({"isFirst":"false", "isFirstChest":"false", "isDagger":"true", "isBonFire":"true", "v_abi":"true", )"
     R"("v_ball":"false", "v_a_inv":"true", "v_w_inv":"false", "v_crg":"true", "v_wrd":"false", "tuto":"400"})"},
    {"save_cargo_1", R"({"max":"15", "stack":"{}"})", R"({"max":"30", "stack":"{\"101\":7}"})"},
    {"save_ability_1", R"({"lvs":"{}"})", R"({"lvs":"{\"10\":2,\"1\":5}"})"},
    {"save_event_1", R"({"evs":"{}"})", R"({"evs":"{\"1001\":1,\"3\":12}"})"},
    {"save_quest_1", R"({"act":"{}", "cmp":"[]"})", R"({"act":"{\"8\":2}", "cmp":"[1,5,7]"})"},
    {"save_chest_1", R"({"o_list":"[]", "c_list":"{}", "max_sc":"1"})",
     R"({"o_list":"[null,{\"ID_Chest\":2,\"SlotIndex\":1,\"State\":2,\"RevealTimeSec\":-1,)"
     R"(\"RevealStartTimeTick\":639028584000000001,\"RevealFinishTimeTick\":639028584600000003},null]", )"
     R"("c_list":"{\"1\":{\"id\":-1,\"SpawnedChestID\":3,\"RespawnFinishTimeTick\":639028584000000007,)"
     R"(\"NextChestIndex\":2,\"IsChestSpawned\":true}}", "max_sc":"2"})"},
    {"save_ally_1", R"({"max_sc":"1", "nai":"0", "e_list":"{}", "o_list":"{}"})",
     R"({"max_sc":"3", "nai":"1", "e_list":"{\"0\":7}", "o_list":"{\"7\":{\"ID_Ally\":7,\"Level\":9,\"Rarity\":1,\"Count\":0}}"})"},
    {"save_monsterball_1", R"({"bc":"3"})", R"({"bc":"1"})"},
};

class SaveRecords : public testing::Test {
protected:
    SaveRecords() {
        Halvora::Statics::DataBase::Parse<Halvora::Statics::AbilityLevelUpCostInfo>(
            R"([{"id":""}, {"id":1, "AbilityType":10, "CurLevel":1, "EffectAmount":3}])");
        Register<SaveData_Account, SaveData_Weapon, SaveData_Building, SaveData_World, SaveData_OnBoarding,
                 SaveData_Cargo, SaveData_Ability, SaveData_Event, SaveData_Quest, SaveData_Chest, SaveData_Ally,
                 SaveData_MonsterBall>();
    }

    template <class... Records>
    static void Register() {
        (SaveDataManager::TryRegistData(std::make_unique<Records>()), ...);
    }

    template <class Record>
    static const Record& Get() {
        return *SaveDataManager::GetData<Record>();
    }

    static void StorePlayedGame() {
        for (const RecordTexts& record : RECORDS) {
            FileSaveUtil::Save(record.file, record.played);
        }
    }

    std::string BytesOf(const char* file, const char* suffix = "") const {
        return engine.DataFolder().Read(FileSaveUtil::PathOf(file).filename() += suffix);
    }

    Testing::TestEngine engine;
    Testing::LogCapture log;
};

TEST_F(SaveRecords, ANewGameWritesTheExactTexts) {
    SaveDataManager::LoadAll();
    SaveDataManager::GetData<SaveData_Ability>()->AbilityLevelDict.clear();
    SaveDataManager::SaveAll();
    for (const RecordTexts& record : RECORDS) {
        EXPECT_EQ(FileSaveUtil::Load(record.file), record.newGame);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveRecords, HandWrittenFilesLoadAndAreWrittenBackUnchanged) {
    StorePlayedGame();
    SaveDataManager::LoadAll();
    for (const RecordTexts& record : RECORDS) {
        ASSERT_TRUE(std::filesystem::remove(FileSaveUtil::PathOf(record.file)));
    }
    SaveDataManager::SaveAll();

    for (const RecordTexts& record : RECORDS) {
        EXPECT_EQ(FileSaveUtil::Load(record.file), record.played);
    }
    EXPECT_EQ(Get<SaveData_World>().PlayerPosition, glm::vec3(12.5f, 0.1f, -3.25f));
    EXPECT_EQ(Get<SaveData_OnBoarding>().TutoProgress, E_TutoProgress::EggPickedUp);
    EXPECT_EQ(Get<SaveData_Weapon>().OwnList.ValueOr(1001)->GetFinalAttackDamage(10, 3), 13);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveRecords, AbsentMembersTakeTheirFallbacks) {
    for (const RecordTexts& record : RECORDS) {
        FileSaveUtil::Save(record.file, R"({"gem":"x", "player_pos_x":"1", "player_pos_y":"2"})");
    }
    FileSaveUtil::Save("save_ally_1", R"({"o_list":"{\"1\":null, \"2\":{\"ID_Ally\":2}}"})");
    SaveDataManager::LoadAll();

    EXPECT_EQ(Get<SaveData_Account>().Level, 1);
    EXPECT_EQ(Get<SaveData_Account>().Gem, 0);
    EXPECT_TRUE(Get<SaveData_Account>().IsFirstGacha);
    EXPECT_EQ(Get<SaveData_Weapon>().Equip_Main, -1);
    EXPECT_EQ(Get<SaveData_World>().PlayerPosition, glm::vec3(0));
    EXPECT_TRUE(Get<SaveData_OnBoarding>().Visible_UI_MonsterBall);
    EXPECT_EQ(Get<SaveData_Cargo>().MaxCargo, 15);
    EXPECT_EQ(Get<SaveData_MonsterBall>().BallCount, 0);
    EXPECT_THAT(Get<SaveData_Ally>().OwnList,
                ElementsAre(testing::Pair(2, testing::Pointee(testing::Field(&AllyStatus::Level, 1)))));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveRecords, ADamagedRecordCostsOnlyItselfAndItsBytesAreKept) {
    StorePlayedGame();
    FileSaveUtil::Save("save_account_1", R"({"lv":"9"}})");
    FileSaveUtil::Save("save_cargo_1", "[1]");
    const std::string damaged = BytesOf("save_account_1");
    SaveDataManager::LoadAll();
    SaveDataManager::SaveAll();

    for (const RecordTexts& record : RECORDS) {
        const bool wasDamaged =
            record.file == std::string_view("save_account_1") || record.file == std::string_view("save_cargo_1");
        EXPECT_EQ(FileSaveUtil::Load(record.file), wasDamaged ? record.newGame : record.played);
    }
    EXPECT_EQ(BytesOf("save_account_1", ".damaged"), damaged);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("save_account_1"), HasSubstr("save_cargo_1")));
}

TEST_F(SaveRecords, ADamagedCollectionCostsOnlyItselfAndTheFileIsCopied) {
    for (const char* stack : {R"("{\"10\":5,")", R"("{\"10\":5,\"wood\":1}")", R"("{\"10\":1.5}")", R"("[1]")", "{}"}) {
        FileSaveUtil::Save("save_account_1",
                           fmt::format(R"({{"lv":"9", "stack":{}, "stone":"{{\"1\":true}}"}})", stack));
        SaveData_Account account;
        account.Load();

        EXPECT_EQ(account.Level, 9);
        EXPECT_TRUE(account.PowerStones.ValueOr(1));
        EXPECT_THAT(account.StackableItems, IsEmpty()) << stack;
        EXPECT_EQ(BytesOf("save_account_1", ".damaged"), BytesOf("save_account_1")) << stack;
        EXPECT_TRUE(std::filesystem::remove(FileSaveUtil::PathOf("save_account_1") += ".damaged"));
    }
}

TEST_F(SaveRecords, ABuildingOfUnknownKindIsSkippedAndTheFileIsCopied) {
    FileSaveUtil::Save("save_bld_1", R"({"b_list":[ {"id":"1", "s_type":"5"}, {"id":"2", "s_type":"0"} ]})");
    SaveDataManager::LoadAll();
    EXPECT_THAT(Get<SaveData_Building>().BuildingStatusList, ElementsAre(testing::Key(2)));
    EXPECT_THAT(log.errors, ElementsAre("정의되지 않은 BuildingSaveDataType 입니다! : 5", HasSubstr("b_list")));
    EXPECT_EQ(BytesOf("save_bld_1", ".damaged"), BytesOf("save_bld_1"));
}

} // namespace
} // namespace Tavrel::SaveData
