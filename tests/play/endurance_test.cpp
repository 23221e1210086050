#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "foundation/string_extensions.h"
#include "save_data/status/tuto_progress.h"
#include "support/driven_game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <regex>
#include <sstream>

// Nothing is lost, however the game is ended and whatever is done to its files. With TAVREL_ENDURANCE=long these tests
// run at full length.
namespace Testing {
namespace {

namespace fs = std::filesystem;
using Halvora::Util::StringExtensions;
using Files = std::map<std::string, std::string>;

const std::vector<std::string> AN_HOUR_LATER{"--clock", "2026-01-01T13:00:00"};

int ShortOrLong(int brief, int full) {
    return std::getenv("TAVREL_ENDURANCE") ? full : brief;
}

// The twelve records' bytes, by file name.
Files ReadRecords(const fs::path& folder) {
    Files records;
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename();
        std::error_code ignored;
        if (StringExtensions::DecodeFromBase64(name).value_or("").starts_with("save_"))
            records[name] = Engine::Files::Read(file.path(), ignored).value_or("");
    }
    return records;
}

Files ReadRecords(const TemporaryFolder& data) {
    return ReadRecords(data.Path());
}

void WriteRecords(const TemporaryFolder& data, const Files& records) {
    for (const auto& [name, bytes] : records)
        data.Write(name, bytes);
}

Files RecordsAfter(const std::string& command) {
    const TemporaryFolder data;
    DrivenGame game(data);
    game.Do(command);
    EXPECT_EQ(game.Quit(), 0);
    return ReadRecords(data);
}

// Each case plays so far, ends the game, and finishes the tutorial after a new launch. The cases are dealt out to
// several tests so that they run side by side.
class Interruption : public testing::TestWithParam<int> {
public:
    static constexpr int SHARES = 4;

protected:
    static void ExpectRecovery(const std::vector<std::string>& goals) {
        for (std::size_t i = GetParam(); i < goals.size(); i += SHARES) {
            for (const bool killed : {false, true}) {
                SCOPED_TRACE(fmt::format("{} after '{}' with seed {}", killed ? "kill" : "quit", goals[i], i));
                ExpectRecovery(goals[i], killed, std::to_string(i));
            }
        }
    }

    static void ExpectRecovery(const std::string& goal, bool killed, const std::string& seed) {
        const TemporaryFolder data;
        DrivenGame before(data, {"--seed", seed});
        before.Do("boot");
        before.Do(goal);
        if (killed)
            before.Do("kill");
        ASSERT_EQ(before.Quit(), 0) << before.Log();

        DrivenGame after(data, AN_HOUR_LATER);
        const nlohmann::json end = after.Try("autoplay step EggHatched");
        EXPECT_EQ(end.value("errors", -1), 0) << end << '\n' << after.Log();
        EXPECT_EQ(after.Quit(), 0) << after.Log();
    }
};

TEST_P(Interruption, AtATutorialStep) {
    std::vector<std::string> goals;
    int index = 0;
    Engine::ForEachEnumMember<Tavrel::E_TutoProgress>([&](std::string_view name, auto) {
        if (++index % ShortOrLong(5, 1) == 0)
            goals.push_back(fmt::format("autoplay step {}", name));
    });
    ExpectRecovery(goals);
}

TEST_P(Interruption, AtARandomFrame) {
    constexpr float TUTORIAL_SECONDS = 630;
    Engine::RandomStream chance(7);
    std::vector<std::string> goals(ShortOrLong(SHARES, 200));
    for (std::string& goal : goals)
        goal = fmt::format("autoplay for {}", chance.Range(0.0F, TUTORIAL_SECONDS));
    // In the middle of the first quest, whose wood all but fills the bag.
    goals.emplace_back("autoplay for 7");
    ExpectRecovery(goals);
}

INSTANTIATE_TEST_SUITE_P(Shares, Interruption, testing::Range(0, Interruption::SHARES));

struct Start {
    std::string name;
    std::string command;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class Monkey : public testing::TestWithParam<Start> {};

// Left to itself the monkey never gets far, so between its turns the autoplayer takes the hero to fights and places.
TEST_P(Monkey, BreaksNothing) {
    constexpr int TURN_FRAMES = 5000;
    const TemporaryFolder data;
    DrivenGame game(data);
    game.Do(GetParam().command);
    for (int frames = 0; frames < ShortOrLong(20'000, 1'000'000); frames += TURN_FRAMES) {
        game.Do(fmt::format("monkey {}", TURN_FRAMES));
        ASSERT_EQ(game.Do("autoplay for 15")["errors"], 0) << game.Log();
    }
    EXPECT_EQ(game.Quit(), 0) << game.Log();
}

INSTANTIATE_TEST_SUITE_P(From, Monkey,
                         testing::Values(Start{"early", "boot"}, Start{"middle", "autoplay stage 3"},
                                         Start{"late", "autoplay stage 5"}));

// Rewrites every number that is a value, not a key, in a record's text.
std::function<std::string(const std::string&)> WithValues(const std::string& value) {
    return [value](const std::string& bytes) {
        static const std::regex number(R"((:"?|[\[,])-?\d[\d.]*)");
        return StringExtensions::EncodeToBase64(
            std::regex_replace(*StringExtensions::DecodeFromBase64(bytes), number, "$01" + value));
    };
}

std::string WithUnknownIds(const std::string& bytes) {
    static const std::regex key(R"(\\"(\d+)\\":)");
    return StringExtensions::EncodeToBase64(
        std::regex_replace(*StringExtensions::DecodeFromBase64(bytes), key, R"(\"77$1\":)"));
}

std::string Noise(const std::string& bytes) {
    Engine::RandomStream chance(bytes.size());
    std::string noise(bytes.size(), '\0');
    for (char& byte : noise)
        byte = static_cast<char>(chance.Range(0, 256));
    return noise;
}

struct Damage {
    std::string name;
    std::function<std::string(const std::string&)> apply;
    bool isUnreadable = false;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedRecords : public testing::TestWithParam<Damage> {
protected:
    static void ExpectSurvival(const Files& good, const std::vector<std::string>& victims) {
        const TemporaryFolder data;
        Files stored = good;
        for (const std::string& victim : victims)
            stored[victim] = GetParam().apply(good.at(victim));
        WriteRecords(data, stored);

        DrivenGame game(data, AN_HOUR_LATER);
        // The main line goes on, from wherever the other records tell.
        game.Do("boot");
        const nlohmann::json quests = game.Do("state")["quests"];
        EXPECT_TRUE(std::ranges::any_of(quests, [](const nlohmann::json& id) { return id < 100; })) << quests;
        const Files found = ReadRecords(data);
        for (const auto& [name, bytes] : stored) {
            if (std::ranges::find(victims, name) == victims.end())
                EXPECT_TRUE(found.contains(name) && !fs::exists(data.Path() / (name + ".damaged"))) << name;
            else if (GetParam().isUnreadable)
                EXPECT_EQ(data.Read(name + ".damaged"), bytes) << name;
        }
        game.Do(fmt::format("monkey {}", ShortOrLong(1500, 5000)));
        EXPECT_EQ(game.Quit(), 0) << game.Log();
    }
};

TEST_P(DamagedRecords, LeaveAGameThatStartsAndPlays) {
    const Files good = RecordsAfter(ShortOrLong(0, 1) ? "autoplay step EggDelivered" : "autoplay step KillSheep_2");
    ASSERT_EQ(good.size(), 12U);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : good)
        names.push_back(name);

    ExpectSurvival(good, names);
    for (std::size_t i = 0; i < names.size(); i += ShortOrLong(names.size(), 1)) {
        SCOPED_TRACE(*StringExtensions::DecodeFromBase64(names[i]));
        ExpectSurvival(good, {names[i]});
    }
}

INSTANTIATE_TEST_SUITE_P(
    By, DamagedRecords,
    testing::Values(Damage{"truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
                           true},
                    Damage{"emptied", [](const std::string&) { return std::string(); }}, Damage{"noise", Noise, true},
                    Damage{"zero", WithValues("0")}, Damage{"negative", WithValues("-7")},
                    Damage{"lowest", WithValues("-2147483648")}, Damage{"highest", WithValues("2147483647")},
                    Damage{"huge", WithValues("9223372036854775807")}, Damage{"infinite", WithValues("1e99")},
                    Damage{"wrong_type", WithValues("[true]")}, Damage{"unknown_ids", WithUnknownIds}));

using Json = nlohmann::ordered_json;

// A record's file holds one JSON object, in which a member may hold a collection as JSON text of its own.
Json ParseRecord(const std::string& bytes) {
    return Json::parse(StringExtensions::DecodeFromBase64(bytes).value_or(""), nullptr, false);
}

// The elements of a member: those of an array, or of the collection that a text holds.
Json ElementsOf(const Json& member) {
    const Json elements = member.is_string() ? Json::parse(member.get<std::string>(), nullptr, false) : member;
    return elements.is_structured() ? elements : Json();
}

Json& At(Json& elements, const Json& where) {
    return where.is_string() ? elements[where.get<std::string>()] : elements[where.get<std::size_t>()];
}

// One way of damaging a record: its file emptied, or one member null, absent, of another kind, or holding one element
// of another kind.
struct MemberDamage {
    std::string file;
    std::string record;
    std::string member;
    std::string kind;
    Json element; // the key or index of the damaged one

    std::string Apply(const std::string& bytes) const {
        if (kind == "emptied")
            return "";
        Json stored = ParseRecord(bytes);
        if (kind == "null")
            stored[member] = nullptr;
        else if (kind == "absent")
            stored.erase(member);
        else if (kind == "wrong_type")
            stored[member] = "x";
        else if (stored[member].is_array())
            At(stored[member], element) = "x";
        else {
            Json elements = ElementsOf(stored[member]);
            At(elements, element) = "x";
            stored[member] = elements.dump();
        }
        return StringExtensions::EncodeToBase64(stored.dump());
    }

    std::string ErrorLine() const {
        return kind == "emptied" ? record + " is empty."
                                 : record + " has members that cannot be read: " + member + " (";
    }
};

// Every damage to every record, with the member list as the records wrote it.
std::vector<MemberDamage> DamagesOf(const Files& records) {
    std::vector<MemberDamage> damages;
    for (const auto& [file, bytes] : records) {
        const std::string record = StringExtensions::DecodeFromBase64(file).value_or(file);
        damages.push_back({file, record, "", "emptied", {}});
        const Json members = ParseRecord(bytes);
        for (const auto& [member, value] : members.items()) {
            for (const char* kind : {"null", "absent", "wrong_type"})
                damages.push_back({file, record, member, kind, {}});
            const Json elements = ElementsOf(value);
            for (auto element = elements.begin(); element != elements.end(); ++element) {
                if (!element->is_null()) {
                    damages.push_back({file, record, member, "element",
                                       elements.is_object() ? Json(element.key()) : Json(element - elements.begin())});
                    break;
                }
            }
        }
    }
    return damages;
}

// The members that the game works out again from a damaged one as it starts: the hero's place from all three
// coordinates. The spawn groups' counts follow the hero's place too, since only the groups near him fill as the game
// starts. Whatever else follows from a damaged member is worked out from the others as they were.
const std::map<std::pair<std::string, std::string>, std::vector<std::string>> FOLLOWERS{
    {{"save_world_1", "player_pos_x"}, {"player_pos_y", "player_pos_z", "e_list"}},
    {{"save_world_1", "player_pos_y"}, {"player_pos_x", "player_pos_z", "e_list"}},
    {{"save_world_1", "player_pos_z"}, {"player_pos_x", "player_pos_y", "e_list"}},
};

bool Follows(const MemberDamage& damage, const std::string& member) {
    const auto followers = FOLLOWERS.find({damage.record, damage.member});
    return followers != FOLLOWERS.end() && std::ranges::find(followers->second, member) != followers->second.end();
}

// What the record's other members hold is as in the same play from undamaged files, and so is every other element of a
// damaged collection.
void ExpectTheRestKept(const Files& expected, const Files& found, const MemberDamage& damage) {
    if (damage.kind == "emptied")
        return;
    const Json record = ParseRecord(found.at(damage.file));
    const Json members = ParseRecord(expected.at(damage.file));
    for (const auto& [member, value] : members.items()) {
        if (member != damage.member && (damage.kind == "element" || !Follows(damage, member)))
            EXPECT_EQ(record[member], value) << member;
    }
    if (damage.kind != "element")
        return;
    Json elements = ElementsOf(members[damage.member]);
    const Json foundElements = ElementsOf(record[damage.member]);
    At(elements, damage.element) = nullptr;
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        const bool isKept = element->is_null() ||
                            (elements.is_object() ? foundElements.value(element.key(), Json()) == *element
                                                  : std::ranges::find(foundElements, *element) != foundElements.end());
        EXPECT_TRUE(isKept) << damage.member << ": " << *element;
    }
}

// Two launches that only start the game and quit, and the records that they leave. The second reads no damage.
Files AfterTwoLaunches(const TemporaryFolder& data, const std::function<void(DrivenGame&)>& checkFirst) {
    {
        DrivenGame first(data, AN_HOUR_LATER);
        first.Do("boot");
        checkFirst(first);
        EXPECT_EQ(first.Quit(), 0) << first.Log();
    }
    DrivenGame second(data, AN_HOUR_LATER);
    second.Do("boot");
    EXPECT_EQ(second.Quit(), 0) << second.Log();
    EXPECT_EQ(second.Log().find("[SaveDataBase"), std::string::npos) << second.Log();
    return ReadRecords(data);
}

// The error lines that name the record.
std::size_t LinesNaming(const std::string& log, const std::string& record) {
    std::istringstream lines(log);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.starts_with("error: ") && line.find(record) != std::string::npos;
    return count;
}

// The late game whose records the damage tests start from. Under ctest the test below plays it once for the run, into
// the folder that TAVREL_LATE_SAVE names; without that folder, each test plays it itself.
const std::string LATE_GAME = "autoplay stage 5";

Files LateGameRecords() {
    const char* folder = std::getenv("TAVREL_LATE_SAVE");
    return folder && fs::exists(folder) ? ReadRecords(folder) : RecordsAfter(LATE_GAME);
}

TEST(LateSave, IsPlayedOnceForTheDamageTests) {
    const char* folder = std::getenv("TAVREL_LATE_SAVE");
    if (!folder)
        GTEST_SKIP() << "TAVREL_LATE_SAVE names no folder";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const Files records = RecordsAfter(LATE_GAME);
    ASSERT_EQ(records.size(), 12U);
    for (const auto& [name, bytes] : records)
        ASSERT_FALSE(Engine::Files::WriteDurably(fs::path(folder) / name, bytes)) << name;
}

// Each damage to a late game's records, dealt out to several tests that run side by side.
class DamagedRecordsByMember : public testing::TestWithParam<int> {
public:
    static constexpr int SHARES = 4;
};

TEST_P(DamagedRecordsByMember, IsReportedAndKeptAsideAndCostsOnlyThatMember) {
    const Files good = LateGameRecords();
    ASSERT_EQ(good.size(), 12U);
    const TemporaryFolder undamaged;
    WriteRecords(undamaged, good);
    const Files expected =
        AfterTwoLaunches(undamaged, [](DrivenGame& game) { EXPECT_EQ(game.Do("state")["errors"], 0); });

    const std::vector<MemberDamage> damages = DamagesOf(good);
    for (std::size_t i = GetParam(); i < damages.size(); i += SHARES) {
        const MemberDamage& damage = damages[i];
        SCOPED_TRACE(fmt::format("{} {} {}", damage.record, damage.member, damage.kind));
        const TemporaryFolder data;
        Files stored = good;
        stored[damage.file] = damage.Apply(good.at(damage.file));
        WriteRecords(data, stored);
        const Files found = AfterTwoLaunches(data, [&](DrivenGame& game) {
            game.Do("state");
            EXPECT_EQ(LinesNaming(game.Log(), damage.record), 1U) << game.Log();
            EXPECT_NE(game.Log().find(damage.ErrorLine()), std::string::npos) << game.Log();
            for (const auto& [file, bytes] : stored)
                EXPECT_EQ(fs::exists(data.Path() / (file + ".damaged")), file == damage.file) << file;
            EXPECT_EQ(data.Read(damage.file + ".damaged"), stored[damage.file]);
        });
        ExpectTheRestKept(expected, found, damage);
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, DamagedRecordsByMember, testing::Range(0, DamagedRecordsByMember::SHARES));

void ExpectPlayWithoutSaving(const TemporaryFolder& data, const std::vector<std::string>& launcher) {
    const Files before = ReadRecords(data);
    DrivenGame game(data, AN_HOUR_LATER, launcher);
    EXPECT_GT(game.Do("autoplay step KillSheep_2")["errors"], 0);
    EXPECT_EQ(game.Quit(), 0) << game.Log();
    EXPECT_EQ(ReadRecords(data), before);
}

TEST(DataFolder, ThatTakesNoMoreBytesCostsErrorLinesButNotTheOldFiles) {
    const TemporaryFolder data;
    WriteRecords(data, RecordsAfter("autoplay step KillSheep"));
    // The log goes through a pipe, which the limit on file size does not touch.
    ExpectPlayWithoutSaving(data, {"bash", "-c", R"(trap "" XFSZ; exec 2> >(cat >&2); ulimit -f 0; exec "$@")", "-"});
}

TEST(DataFolder, ThatIsReadOnlyCostsErrorLinesButNotTheOldFiles) {
    const TemporaryFolder data;
    WriteRecords(data, RecordsAfter("autoplay step KillSheep"));
    fs::permissions(data.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const std::vector<std::string> asAnyoneElse{"setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"};
    ExpectPlayWithoutSaving(data, geteuid() == 0 ? asAnyoneElse : std::vector<std::string>());
    fs::permissions(data.Path(), fs::perms::owner_write, fs::perm_options::add);
}

// With an egg in the smithy and monsters waiting to respawn.
TEST(WrongClock, AYearBackOrTenAheadStopsNeitherEggsNorMonsters) {
    const Files records = RecordsAfter("autoplay step EggDelivered");
    for (const char* clock : {"2025-01-01T10:00:00", "2036-01-01T10:00:00"}) {
        SCOPED_TRACE(clock);
        const TemporaryFolder data;
        WriteRecords(data, records);
        DrivenGame game(data, {"--clock", clock});
        const int kills = game.Do("autoplay step EggHatched")["kills"];
        const nlohmann::json later = game.Do("autoplay for 240");
        EXPECT_GT(later["kills"], kills + 15);
        EXPECT_EQ(later["errors"], 0) << game.Log();
    }
}

} // namespace
} // namespace Testing
