/*
 * Checks how the saved records read and write their files, from exact texts to damaged and
 * out-of-range values. A test stores a text through FileSaveUtil, lets a record load it, and
 * compares the fields, the error log, the text written back and the .damaged copy of the original
 * bytes. RECORDS supplies a new and a played text for each record, and most tests run over all of
 * them. The records live in SaveDataManager and keep their values between loads, so helpers that
 * read repeatedly clear the log, remove old copies or load a new game first.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/extension_method.h"
#include "app/file_save_util.h"
#include "engine/platform/files.h"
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
#include "statics/records/ally_data.h"
#include "statics/records/level_up_data_exp.h"
#include "statics/records/weapon_data.h"
#include "support/log_capture.h"
#include "support/test_engine.h"
#include "support/unheld_values.h"

namespace Tavrel::SaveData {
namespace {

using Halvora::Core::FileSaveUtil;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The file's name with its _1 suffix, what an untouched record writes, and a text that must come
// back character for character after a load and a save.
struct RecordTexts {
    const char* file;
    const char* newGame;
    const char* played;
};

// Values are texts, and most collections are JSON inside a text, hence the doubled escapes; b_list
// is a plain array. Keys are out of numeric order on purpose of the comparison: 20 before 10 must
// stay so. Ticks such as 639028584000000001 exceed what a double holds exactly, so a detour
// through one would change the last digits. Weapon 1003 and ally 3 have no row in the fixture's
// tables and must still be kept.
const RecordTexts RECORDS[] = {
    {"save_account_1",
     R"({"isFG":"true", "isSG":"true", "gold":"0", "gem":"0", "lv":"1", "exp":"0", "stack":"{}", "stone":"{}"})",
     R"({"isFG":"false", "isSG":"true", "gold":"2", "gem":"3", "lv":"4", "exp":"500", "stack":"{\"20\":3,\"10\":25}", )"
     R"("stone":"{\"1\":true,\"0\":false}"})"},
    {"save_weap_1", R"({"e_main":"-1", "max_sc":"1", "nai":"0", "e_list":"{}", "o_list":"{}"})",
     R"({"e_main":"102", "max_sc":"2", "nai":"3", "e_list":"{\"1\":1001}", )"
     R"("o_list":"{\"1003\":{\"ID_Weapon\":1003,\"Level\":1,\"Rarity\":1,\"Count\":1},)"
     R"(\"1001\":{\"ID_Weapon\":1001,\"Level\":2,\"Rarity\":3,\"Count\":4},)"
     R"(\"102\":{\"ID_Weapon\":102,\"Level\":1,\"Rarity\":1,\"Count\":0}}"})"},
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
     R"({"max_sc":"3", "nai":"1", "e_list":"{\"0\":7,\"2\":5}", )"
     R"("o_list":"{\"3\":{\"ID_Ally\":3,\"Level\":1,\"Rarity\":1,\"Count\":2},)"
     R"(\"7\":{\"ID_Ally\":7,\"Level\":9,\"Rarity\":1,\"Count\":0},)"
     R"(\"5\":{\"ID_Ally\":5,\"Level\":2,\"Rarity\":2,\"Count\":1}}"})"},
    {"save_monsterball_1", R"({"bc":"3"})", R"({"bc":"1"})"},
};

// Members of a played record in place of the played ones, what the record writes back for them, and how its one error
// line ends.
struct Mending {
    // Must be one of the names in RECORDS, since the lookup in ExpectMended is dereferenced
    // without a check.
    const char* file;
    Json stored;
    // Left null by an empty initializer, which means that the record writes back the played text
    // unchanged.
    Json written;
    std::string line;
};

class SaveRecords : public testing::Test {
protected:
    // Small tables, against which the played game's values lie in range: the played account's experience is that of
    // its level, the ball pouch goes to level 3 and the power to level 5, and the equipped weapons and allies have
    // rows.
    SaveRecords() {
        using namespace Halvora::Statics;
        // The highest CurLevel of a type bounds its level: 3 for type 10 and 5 for type 1. A
        // stored 99999 for type 10 therefore becomes 3.
        DataBase::Parse<AbilityLevelUpCostInfo>(
            R"([{"id":""}, {"id":1, "AbilityType":10, "CurLevel":1, "EffectAmount":3}, )"
            R"({"id":2, "AbilityType":10, "CurLevel":2, "EffectAmount":4}, )"
            R"({"id":3, "AbilityType":10, "CurLevel":3, "EffectAmount":5}, {"id":4, "AbilityType":1, "CurLevel":1}, )"
            R"({"id":5, "AbilityType":1, "CurLevel":2}, {"id":6, "AbilityType":1, "CurLevel":3}, )"
            R"({"id":7, "AbilityType":1, "CurLevel":4}, {"id":8, "AbilityType":1, "CurLevel":5}])");
        // Level 4 runs from 400 to just under 600, so the played 500 belongs to it. When the
        // experience is lost, level 4 gives back 400, the start of its range.
        DataBase::Parse<LevelUpData_Exp>(
            R"([{"id":""}, {"id":1, "RequireExp_Acc":0}, {"id":2, "RequireExp_Acc":100}, )"
            R"({"id":3, "RequireExp_Acc":250}, {"id":4, "RequireExp_Acc":400}, {"id":5, "RequireExp_Acc":600}, )"
            R"({"id":6, "RequireExp_Acc":700}, {"id":7, "RequireExp_Acc":900}, {"id":8, "RequireExp_Acc":1200}, )"
            R"({"id":9, "RequireExp_Acc":1600}, {"id":10, "RequireExp_Acc":2000}])");
        // Weapon 1001 has rarity 2 here but 3 in the played record, which makes a status rebuilt
        // from the table distinguishable from one that was read.
        DataBase::Parse<WeaponData>(R"([{"id":""}, {"id":102, "Rarity":1}, {"id":1001, "Rarity":2}])");
        DataBase::Parse<AllyData>(R"([{"id":""}, {"id":5, "Rarity":2}, {"id":7, "Rarity":1}])");
        // The order matches RECORDS. Tests that pick an error by its position, such as the world's
        // at index 3, rely on it.
        Register<SaveData_Account, SaveData_Weapon, SaveData_Building, SaveData_World, SaveData_OnBoarding,
                 SaveData_Cargo, SaveData_Ability, SaveData_Event, SaveData_Quest, SaveData_Chest, SaveData_Ally,
                 SaveData_MonsterBall>();
    }

    // The comma fold registers the records from left to right, in the order of the template
    // arguments.
    template <class... Records>
    static void Register() {
        (SaveDataManager::TryRegistData(std::make_unique<Records>()), ...);
    }

    // Finds a registered record by its Filename with _1 added. An unknown name throws with that
    // name in the message, so a misspelt case does not pass unnoticed.
    static SaveDataBase& RecordOf(std::string_view file) {
        for (SaveDataBase* record : std::initializer_list<SaveDataBase*>{
                 SaveDataManager::GetData<SaveData_Account>(), SaveDataManager::GetData<SaveData_Weapon>(),
                 SaveDataManager::GetData<SaveData_Building>(), SaveDataManager::GetData<SaveData_World>(),
                 SaveDataManager::GetData<SaveData_OnBoarding>(), SaveDataManager::GetData<SaveData_Cargo>(),
                 SaveDataManager::GetData<SaveData_Ability>(), SaveDataManager::GetData<SaveData_Event>(),
                 SaveDataManager::GetData<SaveData_Quest>(), SaveDataManager::GetData<SaveData_Chest>(),
                 SaveDataManager::GetData<SaveData_Ally>(), SaveDataManager::GetData<SaveData_MonsterBall>()}) {
            if (fmt::format("{}_1", record->Filename()) == file) {
                return *record;
            }
        }
        throw std::invalid_argument(std::string(file));
    }

    // Gives read-only access, for checks that must not change the record.
    template <class Record>
    static const Record& Get() {
        return *SaveDataManager::GetData<Record>();
    }

    static void StorePlayedGame() {
        for (const RecordTexts& record : RECORDS) {
            FileSaveUtil::Save(record.file, record.played);
        }
    }

    // Reads the bytes as they lie on disk, whereas FileSaveUtil::Load gives the decoded text. The
    // suffix selects the copy beside the file.
    std::string BytesOf(const char* file, const char* suffix = "") const {
        return engine.DataFolder().Read(FileSaveUtil::PathOf(file).filename() += suffix);
    }

    // Stores the text as the record's file, reads and writes the record again, and expects one error line that ends
    // so and a copy of the stored bytes. Gives what was written.
    Json WrittenBack(const char* file, const std::string& stored, const std::string& lineEnd) {
        FileSaveUtil::Save(file, stored);
        // Taken before the load, because the save below replaces the file.
        const std::string bytes = BytesOf(file);
        // Errors of earlier readings would otherwise count against the single line expected here.
        log.errors.clear();
        SaveDataBase& loaded = RecordOf(file);
        loaded.Load();
        loaded.Save();
        EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith(fmt::format("{} {}", file, lineEnd))));
        EXPECT_EQ(BytesOf(file, ".damaged"), bytes);
        // A copy left behind could satisfy the check of a later call, even if that call kept
        // nothing.
        std::filesystem::remove(FileSaveUtil::PathOf(file) += ".damaged");
        return Json::parse(FileSaveUtil::Load(file));
    }

    // Each record is read with the members in place, and writes back what is given for them and every other member as
    // played; its one line names it, and its bytes are kept. Each reading starts from a new game's record, as at a
    // launch.
    void ExpectMended(std::initializer_list<Mending> mendings) {
        for (const Mending& mending : mendings) {
            SCOPED_TRACE(fmt::format("{} {}", mending.file, mending.stored.dump()));
            // The search compares by string_view, because comparing the char pointers would
            // compare addresses.
            const auto record = std::ranges::find(RECORDS, std::string_view(mending.file), &RecordTexts::file);
            // The record object is shared by all mendings, so a new game is loaded first;
            // otherwise a fallback could be hidden by a value left from the mending before.
            FileSaveUtil::Save(record->file, record->newGame);
            RecordOf(record->file).Load();
            const Json played = Json::parse(record->played);
            Json stored = played;
            // update replaces whole top-level members, so a changed collection has to be given in
            // full, while members not named keep the played value and their position.
            stored.update(mending.stored);
            Json expected = played;
            if (!mending.written.is_null()) {
                expected.update(mending.written);
            }
            // The ordered JSON type compares the order of members as well, so a record that writes
            // the right values in another order fails.
            EXPECT_EQ(WrittenBack(mending.file, stored.dump(), mending.line), expected);
        }
    }

    // Both members exist before the constructor's body runs, so the tables are parsed and the
    // records registered with the engine and the log capture in place.
    Testing::TestEngine engine;
    Testing::LogCapture log;
};

TEST_F(SaveRecords, ANewGameWritesTheExactTexts) {
    // No file has been stored yet, so each record takes the values of a new game.
    SaveDataManager::LoadAll();
    // The expected text has an empty lvs, so the dictionary is emptied before the records are
    // written.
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
        // With the files gone, the texts compared below can come only from the save, not from what
        // was stored by hand.
        ASSERT_TRUE(std::filesystem::remove(FileSaveUtil::PathOf(record.file)));
    }
    SaveDataManager::SaveAll();

    for (const RecordTexts& record : RECORDS) {
        EXPECT_EQ(FileSaveUtil::Load(record.file), record.played);
    }
    EXPECT_EQ(Get<SaveData_World>().PlayerPosition, glm::vec3(12.5f, 0.1f, -3.25f));
    EXPECT_EQ(Get<SaveData_OnBoarding>().TutoProgress, E_TutoProgress::EggPickedUp);
    // The weapon is at level 2, one above the first, so a base of 10 with a step of 3 gives 13.
    EXPECT_EQ(Get<SaveData_Weapon>().OwnList.ValueOr(1001)->GetFinalAttackDamage(10, 3), 13);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveRecords, AbsentMembersTakeTheirFallbacksAndAreReported) {
    for (const RecordTexts& record : RECORDS) {
        // One text serves all records: gem does not read, two of the three coordinates are
        // present, and the other members are absent.
        FileSaveUtil::Save(record.file, R"({"gem":"x", "player_pos_x":"1", "player_pos_y":"2"})");
    }
    SaveDataManager::LoadAll();

    EXPECT_EQ(Get<SaveData_Account>().Level, 1);
    EXPECT_EQ(Get<SaveData_Account>().Gem, 0);
    EXPECT_TRUE(Get<SaveData_Account>().IsFirstGacha);
    EXPECT_EQ(Get<SaveData_Weapon>().Equip_Main, -1);
    // The x and y in the file do read, but without z the place is dropped as a whole.
    EXPECT_EQ(Get<SaveData_World>().PlayerPosition, glm::vec3(0));
    // The fallback for an absent member is not the new game's value: a new game writes false here,
    // and 3 for the ball count that falls back to 0 below.
    EXPECT_TRUE(Get<SaveData_OnBoarding>().Visible_UI_MonsterBall);
    EXPECT_EQ(Get<SaveData_Cargo>().MaxCargo, 15);
    EXPECT_EQ(Get<SaveData_MonsterBall>().BallCount, 0);
    ASSERT_EQ(log.errors.size(), std::size(RECORDS));
    // An unreadable gem is listed in the same way as the absent members around it, in the order in
    // which the record reads them.
    EXPECT_THAT(log.errors[0], testing::EndsWith("save_account_1 has members that cannot be read: isFG, isSG, gold, "
                                                 "gem, lv, exp, stack, stone"));
    // Only the missing coordinate is named, although the whole place was given up.
    EXPECT_THAT(log.errors[3], testing::EndsWith("save_world_1 has members that cannot be read: stage, player_pos_z, "
                                                 "e_list"));
    for (const RecordTexts& record : RECORDS) {
        // Loading alone does not rewrite the file, so the original and its copy can be compared
        // directly.
        EXPECT_EQ(BytesOf(record.file, ".damaged"), BytesOf(record.file)) << record.file;
    }
}

// The ways in which a member can be damaged; none stands for an absent member.
const std::pair<const char*, std::optional<Json>> MEMBER_DAMAGES[] = {
    {"absent", std::nullopt}, {"null", Json()}, {"a text that is no value", Json("x")}, {"an object", Json::object()}};

// The elements of a member: those of an array, or of the collection that its text holds.
Json ElementsOf(const Json& member) {
    // Parsing without exceptions gives a discarded value for a text that is not JSON. That value,
    // like a plain number or boolean, is not structured, which the callers use to pass over
    // members that are no collection.
    return member.is_string() ? Json::parse(member.get<std::string>(), nullptr, false) : member;
}

// Every member of every record damaged in every way, and one element of each collection: one line names the record and
// the member, the bytes are kept, and the other members and elements read as they were written.
TEST_F(SaveRecords, EachDamagedMemberIsReportedAndCostsOnlyItself) {
    // WrittenBack also checks the single error line and the kept bytes, so each call covers those
    // as well as giving the written record.
    const auto expectDamage = [&](const RecordTexts& record, const std::string& member, const std::string& stored) {
        return WrittenBack(record.file, stored, "has members that cannot be read: " + member);
    };
    const auto expectOthersAsPlayed = [](const Json& played, const Json& written, const std::string& member,
                                         bool isPlaceRead) {
        // The damaged member itself is left out, since its fallback differs from record to record.
        for (const auto& [other, otherValue] : played.items()) {
            // The hero's place is taken whole or not at all.
            if (other != member && (isPlaceRead || !member.starts_with("player_pos_"))) {
                EXPECT_EQ(written[other], otherValue) << other;
            }
        }
    };
    // An element is tried with a text that is no value and with each of the unheld texts.
    std::vector<std::string_view> elementDamages{R"("x")"};
    for (const Testing::UnheldValue& unheld : Testing::UNHELD_VALUES) {
        elementDamages.emplace_back(unheld.text);
    }

    for (const RecordTexts& record : RECORDS) {
        const Json played = Json::parse(record.played);
        for (const auto& [member, value] : played.items()) {
            for (const auto& [kind, damaged] : MEMBER_DAMAGES) {
                SCOPED_TRACE(fmt::format("{} {} {}", record.file, member, kind));
                Json stored = played;
                // An empty optional removes the member; any other value, JSON null included, takes
                // its place.
                damaged ? void(stored[member] = *damaged) : void(stored.erase(member));
                // The last argument is true only for the text "x": there the other coordinates
                // must stay as played. For an absent, null or object coordinate they are not
                // compared, because the place as a whole may fall back.
                expectOthersAsPlayed(played, expectDamage(record, member, stored.dump()), member, damaged == Json("x"));
            }
            for (const Testing::UnheldValue& unheld : Testing::UNHELD_VALUES) {
                SCOPED_TRACE(fmt::format("{} {} {}", record.file, member, unheld.kind));
                Json stored = played;
                // The mark keeps the place while the JSON is built, and WithUnheld puts the raw
                // text there afterwards.
                stored[member] = Testing::UNHELD_MARK;
                expectOthersAsPlayed(played, expectDamage(record, member, Testing::WithUnheld(stored, unheld.text)),
                                     member, true);
            }

            // A status that does not read leaves an empty slot in a list; any other element is left out.
            const Json elements = ElementsOf(value);
            // The chest list begins with an empty slot, so the first element to damage there is at
            // index 1.
            const auto first = std::ranges::find_if(elements, [](const Json& element) { return !element.is_null(); });
            // Leaves out scalar members and collections that hold nothing to damage.
            if (!elements.is_structured() || first == elements.end()) {
                continue;
            }
            Json marked = elements;
            Json expected = elements;
            // True for an array of statuses held in a text, such as the chest list, whose
            // positions are slots. The buildings are a plain array and the finished quests are
            // numbers, so a damaged element of those is removed.
            const bool isSlot = value.is_string() && first->is_object() && elements.is_array();
            if (elements.is_object()) {
                const std::string key = first.key();
                marked[key] = Testing::UNHELD_MARK;
                expected.erase(key);
            } else {
                const auto index = static_cast<std::size_t>(first - elements.begin());
                marked[index] = Testing::UNHELD_MARK;
                // For the chests, the list of null, a chest and null becomes three nulls. For the
                // quests, 1, 5, 7 becomes 5, 7.
                isSlot ? void(expected[index] = nullptr) : expected.erase(index);
            }
            Json stored = played;
            stored[member] = Testing::UNHELD_MARK;
            for (const std::string_view damage : elementDamages) {
                SCOPED_TRACE(fmt::format("{} {} element {}", record.file, member, damage));
                const std::string damagedElements = Testing::WithUnheld(marked, damage);
                // The damage goes in first among the elements. Their text is then dumped once
                // more, which escapes its quotes, and replaces the mark in the record; a plain
                // array goes in as it is.
                const std::string text =
                    Testing::WithUnheld(stored, value.is_string() ? Json(damagedElements).dump() : damagedElements);
                EXPECT_EQ(ElementsOf(expectDamage(record, member, text)[member]), expected);
            }
        }
    }
}

// Members and status fields that the game does not read are no damage, whatever they hold, and the record reads as
// it would without them.
TEST_F(SaveRecords, MembersThatTheGameDoesNotReadAreNoDamage) {
    // Seventy nested arrays, one of four values that are awkward to read. The others are numbers
    // beyond the range of a double in both directions and an escape for half of a surrogate pair.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    const std::string_view others[] = {deep, "1e400", "-1e400", R"("\ud800")"};
    const auto withOthers = [&](Json& object) {
        for (size_t i = 0; i < std::size(others); ++i) {
            object[fmt::format("other{}", i)] = Testing::UNHELD_MARK;
        }
    };
    // Each object holds its marks in the order in which withOthers added them.
    const auto writeOthers = [&](const Json& marked) {
        // The values are put in after the dump, as raw text, so that they reach the file exactly
        // as written here.
        std::string text = marked.dump();
        const std::string mark = Testing::UNHELD_MARK.dump();
        // Every object with marks has four of them, so the index modulo 4 starts again at the
        // first value for each object. The search can restart from the beginning because none of
        // the four values contains the mark.
        for (size_t i = 0, at = text.find(mark); at != std::string::npos; at = text.find(mark), ++i) {
            text.replace(at, mark.size(), others[i % std::size(others)]);
        }
        return text;
    };
    for (const RecordTexts& record : RECORDS) {
        Json stored = Json::parse(record.played);
        for (auto& [member, value] : stored.items()) {
            Json elements = ElementsOf(value);
            if (!elements.is_structured()) {
                continue;
            }
            for (Json& element : elements) {
                // Numbers and empty slots have no fields to add to.
                if (element.is_object()) {
                    withOthers(element);
                }
            }
            // A collection held in a text gets its values before it is escaped again. A plain
            // array keeps its marks, which the call for the whole record replaces further down.
            value = value.is_string() ? Json(writeOthers(elements)) : elements;
        }
        withOthers(stored);
        FileSaveUtil::Save(record.file, writeOthers(stored));
    }
    SaveDataManager::LoadAll();
    for (const RecordTexts& record : RECORDS) {
        // No copy may exist, since setting one aside would mean that an unread member was taken
        // for damage.
        EXPECT_FALSE(std::filesystem::exists(FileSaveUtil::PathOf(record.file) += ".damaged")) << record.file;
        ASSERT_TRUE(std::filesystem::remove(FileSaveUtil::PathOf(record.file)));
    }
    SaveDataManager::SaveAll();

    for (const RecordTexts& record : RECORDS) {
        // The added members are dropped on writing, so the text equals the played one again.
        EXPECT_EQ(FileSaveUtil::Load(record.file), record.played);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveRecords, AStatusFieldThatDoesNotReadTakesTheValueOfANewStatus) {
    // Level does not read, Count is absent, and Rarity 4 is valid though the table gives ally 7 a
    // rarity of 1.
    FileSaveUtil::Save(
        "save_ally_1",
        R"({"max_sc":"3", "nai":"1", "e_list":"{}", "o_list":"{\"7\":{\"ID_Ally\":7,\"Level\":\"x\",\"Rarity\":4}}"})");
    SaveDataManager::LoadAll();
    // The status survives its bad field: Level and Count take 1, while the id and the stored
    // rarity stay.
    const AllyStatus& ally = *Get<SaveData_Ally>().OwnList.ValueOr(7);
    EXPECT_EQ(ally.ID_Ally, 7);
    EXPECT_EQ(ally.Level, 1);
    EXPECT_EQ(ally.Rarity, static_cast<E_Rarity>(4));
    EXPECT_EQ(ally.Count, 1);
    // The error names the collection, not the field inside it.
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith("save_ally_1 has members that cannot be read: o_list")));
}

TEST_F(SaveRecords, TextsThatConvertAreNoDamage) {
    // Covers letter case, surrounding spaces, a plus sign, a leading zero and spaces inside the
    // collection's text.
    FileSaveUtil::Save("save_account_1", R"({"isFG":" FALSE ", "isSG":"True", "gold":" 7 ", "gem":"+3", "lv":"4", )"
                                         R"("exp":"05", "stack":" {\"10\" : 2} ", "stone":"{}"})");
    SaveDataManager::LoadAll();
    const SaveData_Account& account = Get<SaveData_Account>();
    EXPECT_FALSE(account.IsFirstGacha);
    EXPECT_EQ(account.Gold, 7);
    EXPECT_EQ(account.Gem, 3);
    // The 5 lies below the 400 at which level 4 begins in the table, and is still taken as written
    // without an error.
    EXPECT_EQ(account.Exp_Acc, 5);
    EXPECT_EQ(account.StackableItems.ValueOr(10), 2);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SaveRecords, AnEmptyFileIsDamageAndIsKept) {
    StorePlayedGame();
    for (const RecordTexts& record : RECORDS) {
        // Written straight to the folder, because FileSaveUtil::Save would encode the empty text.
        engine.DataFolder().Write(FileSaveUtil::PathOf(record.file).filename(), "");
        log.errors.clear();
        SaveDataBase& loaded = RecordOf(record.file);
        loaded.Load();
        // An empty file has its own message and no list of members.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(std::string(record.file) + " is empty.")));
        EXPECT_TRUE(std::filesystem::exists(FileSaveUtil::PathOf(record.file) += ".damaged")) << record.file;
    }
}

TEST_F(SaveRecords, ADamagedRecordCostsOnlyItselfAndItsBytesAreKept) {
    StorePlayedGame();
    // The extra brace makes the whole text invalid, so the level 9 in it must not be taken over.
    // The cargo text below is valid JSON but not an object, and counts as damaged too.
    FileSaveUtil::Save("save_account_1", R"({"lv":"9"}})");
    FileSaveUtil::Save("save_cargo_1", "[1]");
    const std::string damaged = BytesOf("save_account_1");
    SaveDataManager::LoadAll();
    SaveDataManager::SaveAll();

    for (const RecordTexts& record : RECORDS) {
        const bool wasDamaged =
            record.file == std::string_view("save_account_1") || record.file == std::string_view("save_cargo_1");
        // A record whose text is no object falls back to a new game as a whole, and the other ten
        // are written back as played.
        EXPECT_EQ(FileSaveUtil::Load(record.file), wasDamaged ? record.newGame : record.played);
    }
    EXPECT_EQ(BytesOf("save_account_1", ".damaged"), damaged);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("save_account_1"), HasSubstr("save_cargo_1")));
}

// A damaged file that cannot be set aside as it is read, in a read-only folder or on a full disk, is not replaced
// before its bytes are kept: the first write that can be made keeps them, and only then writes the record.
TEST_F(SaveRecords, ADamagedFileThatCannotBeKeptAsItIsReadIsKeptBeforeItIsWritten) {
    using Halvora::Core::ExtensionMethod;
    // These are raw file contents, so the two that should reach the JSON parser are encoded here,
    // and the other two fail before it.
    const std::pair<const char*, std::string> DAMAGED[] = {
        {"a member that does not read", ExtensionMethod::EncodeToBase64(R"({"max":"x", "stack":"{}"})")},
        {"no JSON object", ExtensionMethod::EncodeToBase64("[1]")},
        {"empty", ""},
        {"no Base64 text", "#"},
    };
    const std::filesystem::path stored = FileSaveUtil::PathOf("save_cargo_1").filename();
    for (const auto& [kind, bytes] : DAMAGED) {
        SCOPED_TRACE(kind);
        engine.DataFolder().Write(stored, bytes);
        // A record of its own for each kind, so nothing carries over from the one before or from
        // the registered record.
        SaveData_Cargo cargo;
        // Fails every step of a write, so the copy cannot be made while the record loads.
        Files::InjectWriteFailures([](Files::WriteStep) { return true; });
        cargo.Load();
        cargo.MaxCargo = 30;
        // The save has to fail as long as the damaged bytes have no copy, since writing would
        // destroy the only one.
        EXPECT_FALSE(cargo.Save());
        // Ends the failures before the file is inspected and the save is tried again.
        Files::InjectWriteFailures(nullptr);
        EXPECT_EQ(engine.DataFolder().Read(stored), bytes);

        // The record still knows that its file is unkept, so this save makes the copy first and
        // then writes the 30 set after the load.
        EXPECT_TRUE(cargo.Save());
        EXPECT_TRUE(std::filesystem::exists(FileSaveUtil::PathOf("save_cargo_1") += ".damaged"));
        EXPECT_EQ(BytesOf("save_cargo_1", ".damaged"), bytes);
        EXPECT_EQ(FileSaveUtil::Load("save_cargo_1"), R"({"max":"30", "stack":"{}"})");
        std::filesystem::remove(FileSaveUtil::PathOf("save_cargo_1") += ".damaged");
    }
}

TEST_F(SaveRecords, ADamagedCollectionCostsOnlyItsDamagedElementsAndTheFileIsCopied) {
    // Each text goes into the record as the raw value of stack, paired with what must remain. A
    // text cut short yields nothing, a key that is no number or a value of 1.5 or null costs that
    // entry alone, and an array in the text or an object outside one is refused whole.
    const std::pair<const char*, std::vector<std::pair<int, int>>> STACKS[] = {
        {R"("{\"10\":5,")", {}},
        {R"("{\"10\":5,\"wood\":1}")", {{10, 5}}},
        {R"("{\"10\":1.5,\"20\":null,\"30\":2}")", {{30, 2}}},
        {R"("[1]")", {}},
        {"{}", {}},
    };
    for (const auto& [stack, kept] : STACKS) {
        // The doubled braces are literal ones for fmt; the single pair after stack takes the text
        // under test.
        FileSaveUtil::Save("save_account_1",
                           fmt::format(R"({{"isFG":"true", "isSG":"true", "gold":"0", "gem":"0", "lv":"9", "exp":"0", )"
                                       R"("stack":{}, "stone":"{{\"1\":true}}"}})",
                                       stack));
        log.errors.clear();
        SaveData_Account account;
        account.Load();

        // The members around the damaged one are read as stored, and so is the element in stone.
        EXPECT_EQ(account.Level, 9);
        EXPECT_TRUE(account.PowerStones.ValueOr(1));
        EXPECT_THAT(account.StackableItems, testing::ElementsAreArray(kept)) << stack;
        EXPECT_THAT(log.errors,
                    ElementsAre(testing::EndsWith("save_account_1 has members that cannot be read: stack")));
        EXPECT_EQ(BytesOf("save_account_1", ".damaged"), BytesOf("save_account_1")) << stack;
        EXPECT_TRUE(std::filesystem::remove(FileSaveUtil::PathOf("save_account_1") += ".damaged"));
    }
}

// The played building record with one member of one building in place of the played one.
Json BuildingsWith(std::size_t index, const char* member, const Json& value) {
    // Indexes follow the played text and not the ids: index 0 is building 3 and index 1 is
    // building 1.
    Json buildings =
        Json::parse(std::ranges::find(RECORDS, std::string_view("save_bld_1"), &RecordTexts::file)->played);
    buildings["b_list"][index][member] = value;
    return buildings;
}

// A member that does not read takes its fallback, and what follows from it is worked out from those that do: the slots
// from those filled, the first entry from the tutorial's step, the level from the experience and back, what is owned
// from what is equipped, and a building's kind from its members.
TEST_F(SaveRecords, WhatFollowsFromAMemberThatDoesNotReadIsWorkedOutFromTheOthers) {
    const std::string unread = "has members that cannot be read: ";
    const Json smithy = BuildingsWith(0, "s_type", "7");
    const Json basic = BuildingsWith(1, "s_type", nullptr);
    // The played weapon in slot 1 requires two slots, and the ally in slot 2 requires three.
    // Experience 500 gives level 4, and level 4 gives experience 400. Lost ownership is rebuilt
    // from what is equipped, at level 1 with one card and the table's rarity, so 1001 comes back
    // with 2 instead of its stored 3, and 1003, equipped nowhere, is gone. The two buildings keep
    // their played kinds, so nothing else changes.
    ExpectMended({
        {"save_cargo_1", {{"max", "x"}}, {{"max", "15"}}, unread + "max"},
        {"save_world_1", {{"stage", "x"}}, {{"stage", "1"}}, unread + "stage"},
        {"save_weap_1", {{"e_main", "x"}}, {{"e_main", "-1"}}, unread + "e_main"},
        {"save_weap_1", {{"max_sc", "x"}}, {{"max_sc", "2"}}, unread + "max_sc"},
        {"save_ally_1", {{"max_sc", "x"}}, {{"max_sc", "3"}}, unread + "max_sc"},
        {"save_ally_1", {{"max_sc", nullptr}}, {{"max_sc", "3"}}, unread + "max_sc"},
        {"save_onboarding_1", {{"isFirst", "x"}}, {{"isFirst", "false"}}, unread + "isFirst"},
        {"save_onboarding_1", {{"isFirst", nullptr}}, {{"isFirst", "false"}}, unread + "isFirst"},
        {"save_account_1", {{"lv", nullptr}}, {{"lv", "4"}}, unread + "lv"},
        {"save_account_1", {{"lv", "x"}}, {{"lv", "4"}}, unread + "lv"},
        {"save_account_1", {{"exp", "x"}}, {{"exp", "400"}}, unread + "exp"},
        {"save_weap_1",
         {{"o_list", nullptr}},
         {{"o_list", R"({"102":{"ID_Weapon":102,"Level":1,"Rarity":1,"Count":1},)"
                     R"("1001":{"ID_Weapon":1001,"Level":1,"Rarity":2,"Count":1}})"}},
         unread + "o_list"},
        {"save_ally_1",
         {{"o_list", "x"}},
         {{"o_list", R"({"7":{"ID_Ally":7,"Level":1,"Rarity":1,"Count":1},)"
                     R"("5":{"ID_Ally":5,"Level":1,"Rarity":2,"Count":1}})"}},
         unread + "o_list"},
        {"save_bld_1", {{"b_list", smithy["b_list"]}}, {}, unread + "b_list"},
        {"save_bld_1", {{"b_list", basic["b_list"]}}, {}, unread + "b_list"},
    });
}

// A value that reads but that the tables do not hold is bounded: a level is found from the experience, an amount is
// not negative, an equipped id is owned and in one slot of those unlocked.
TEST_F(SaveRecords, ValuesOutsideWhatTheTablesHoldAreBounded) {
    const std::string outside = "holds values outside what the tables hold: ";
    // A level of 99999 is replaced by the one for experience 500, which is 4, and not by the
    // table's highest, while bad experience becomes the 400 of level 4. Negative amounts become 0,
    // and an ability level is held between 1 and its last row. Equipment that is not owned, lies
    // beyond the unlocked slots or repeats an earlier slot is dropped. One reading may report both
    // kinds of trouble in a single line, the outside values first.
    ExpectMended({
        {"save_account_1", {{"lv", "99999"}}, {{"lv", "4"}}, outside + "lv (99999)"},
        {"save_account_1", {{"lv", "0"}}, {{"lv", "4"}}, outside + "lv (0)"},
        {"save_account_1", {{"exp", "-5"}}, {{"exp", "400"}}, outside + "exp (-5)"},
        {"save_account_1", {{"exp", "99999"}}, {{"exp", "400"}}, outside + "exp (99999)"},
        {"save_account_1",
         {{"stack", R"({"20":-3,"10":25})"}},
         {{"stack", R"({"20":0,"10":25})"}},
         outside + "stack (20: -3)"},
        {"save_account_1",
         {{"lv", "99999"}, {"gem", "x"}},
         {{"lv", "4"}, {"gem", "0"}},
         outside + "lv (99999), and has members that cannot be read: gem"},
        {"save_ability_1",
         {{"lvs", R"({"10":99999,"1":5})"}},
         {{"lvs", R"({"10":3,"1":5})"}},
         outside + "lvs (10: 99999)"},
        {"save_ability_1", {{"lvs", R"({"10":2,"1":0})"}}, {{"lvs", R"({"10":2,"1":1})"}}, outside + "lvs (1: 0)"},
        {"save_cargo_1", {{"stack", R"({"101":-50})"}}, {{"stack", R"({"101":0})"}}, outside + "stack (101: -50)"},
        {"save_weap_1", {{"e_main", "2005"}}, {{"e_main", "-1"}}, outside + "e_main (2005)"},
        {"save_weap_1", {{"max_sc", "77"}}, {{"max_sc", "6"}}, outside + "max_sc (77)"},
        {"save_weap_1",
         {{"e_list", R"({"1":1001,"3":1001})"}},
         {{"e_list", R"({"1":1001})"}},
         outside + "e_list (3: 1001)"},
        {"save_ally_1",
         {{"e_list", R"({"0":7,"2":5,"5":3})"}},
         {{"e_list", R"({"0":7,"2":5})"}},
         outside + "e_list (5: 3)"},
        {"save_ally_1", {{"e_list", R"({"0":7,"2":8})"}}, {{"e_list", R"({"0":7})"}}, outside + "e_list (2: 8)"},
        {"save_ally_1",
         {{"o_list",
           R"({"7":{"ID_Ally":7,"Level":9000,"Rarity":1,"Count":-1},"5":{"ID_Ally":5,"Level":2,"Rarity":2,"Count":1}})"}},
         {{"o_list",
           R"({"7":{"ID_Ally":7,"Level":50,"Rarity":1,"Count":0},"5":{"ID_Ally":5,"Level":2,"Rarity":2,"Count":1}})"}},
         outside + "o_list (7: Level 9000, 7: Count -1)"},
    });
}

// The one line names the member, and a building whose id did not read is kept for the first building of its kind that
// has no status of its own.
TEST_F(SaveRecords, ABuildingWhoseIdDoesNotReadIsKeptForTheBuildingThatFindsNone) {
    // Building 3, with 40 paid and a gc of 6, loses its id; building 1 keeps its own.
    FileSaveUtil::Save("save_bld_1", BuildingsWith(0, "id", "x").dump());
    SaveDataManager::LoadAll();
    SaveData_Building& record = *SaveDataManager::GetData<SaveData_Building>();
    // The status without an id is not in this list but waits in UnclaimedStatusList until a
    // building asks for it.
    EXPECT_THAT(record.BuildingStatusList, ElementsAre(testing::Key(1)));
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith("save_bld_1 has members that cannot be read: b_list")));
    EXPECT_EQ(BytesOf("save_bld_1", ".damaged"), BytesOf("save_bld_1"));

    // Building 2 has no status, but it is of another kind than the waiting one, so it gets a fresh
    // status with nothing paid. The order matters: a claim that ignored the kind would use up the
    // smithy's status here.
    EXPECT_EQ(record.ClaimStatus(2, E_BuildingSaveDataType::BasicBuilding)->PaiedValue, 0);
    // This claim matches the kind, and the cast confirms that the status is of the smithy's own
    // type, which carries EnterCount.
    const auto smithy =
        std::dynamic_pointer_cast<BuildingStatus_Smithy>(record.ClaimStatus(3, E_BuildingSaveDataType::Smithy));
    ASSERT_NE(smithy, nullptr);
    // The status takes the id of the building that claimed it, while level, payment and count come
    // from the file.
    EXPECT_EQ(smithy->ID, 3);
    EXPECT_EQ(smithy->Level, 1);
    EXPECT_EQ(smithy->PaiedValue, 40);
    EXPECT_EQ(smithy->EnterCount, 6);
    // A claimed status leaves the waiting list, so a second building of that kind cannot receive
    // it too.
    EXPECT_THAT(record.UnclaimedStatusList, IsEmpty());
}

} // namespace
} // namespace Tavrel::SaveData
