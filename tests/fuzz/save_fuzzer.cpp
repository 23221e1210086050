/*
 * Loads each kind of save record from arbitrary bytes. The input's first byte picks the record
 * type and the form of the file; the rest is written to the engine's data folder, and the record
 * loads it from there like a real save. The engine and its folder are shared by all runs, so the
 * folder is emptied after each one.
 */
#include "app/file_save_util.h"
#include "foundation/string_extensions.h"
#include "fuzz/fuzzed_game.h"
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

#include <boost/mp11/algorithm.hpp>

namespace {

using namespace Tavrel;
using Records = boost::mp11::mp_list<SaveData_Account, SaveData_Weapon, SaveData_Building, SaveData_World,
                                     SaveData_OnBoarding, SaveData_Cargo, SaveData_Ability, SaveData_Event,
                                     SaveData_Quest, SaveData_Chest, SaveData_Ally, SaveData_MonsterBall>;

constexpr std::size_t RECORD_COUNT = boost::mp11::mp_size<Records>::value;
// The top bit selects the raw form, yet it also counts in the remainder that picks the record:
// 0x00 gives record 0 encoded, while 0x80 is 128 and gives record 8 raw. Each half of the byte
// range still reaches all records.
constexpr std::uint8_t RAW_FILE = 0x80;

void LoadFrom(SaveData::SaveDataBase& record, const std::string& bytes) {
    const Testing::TemporaryFolder& folder = Testing::FuzzedEngine().DataFolder();
    // Load takes no bytes, so the input has to be on disk under the record's file name first.
    folder.Write(Halvora::Core::FileSaveUtil::PathOf(std::string(record.Filename()) + "_1").filename(), bytes);
    record.Load();
    // A file left behind would make the next run depend on this one.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove(file);
}

} // namespace

// The first byte chooses the record, and whether the rest is the file as it stands or the text inside its encoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte is read below, so there must be one.
    if (size == 0)
        return 0;
    Testing::FuzzedEngine();
    const std::string_view text = Testing::AsText(data + 1, size - 1);
    // Turns the run-time number into a compile-time index, which must be below the count; the
    // remainder ensures that.
    boost::mp11::mp_with_index<RECORD_COUNT>(data[0] % RECORD_COUNT, [&](auto index) {
        boost::mp11::mp_at<Records, decltype(index)> record;
        LoadFrom(record,
                 data[0] & RAW_FILE ? std::string(text) : Halvora::Util::StringExtensions::EncodeToBase64(text));
    });
    return 0;
}
