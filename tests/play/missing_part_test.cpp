#include "support/driven_game.h"
#include "support/paths.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <ranges>
#include <regex>
#include <set>

// A screen's template that lacks one of its named parts costs error lines, never the game. Each case takes one part
// out of a copy of the assets, boots a game saved after the tutorial, opens the HUD's screens and plays at random.
namespace Testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// One named object in a template's children: the file, relative to the assets, and where the object stands in it.
struct Part {
    std::string file;
    Json::json_pointer children;
    std::size_t index = 0;
    std::string name;
};

// The texts that the file's components give as the values of their fields, which name the objects that they reach.
void CollectFieldTexts(const Json& node, std::set<std::string>& texts) {
    if (node.is_string())
        texts.insert(node.get<std::string>());
    for (const auto& item : node)
        if (node.is_structured())
            CollectFieldTexts(item, texts);
}

void CollectLinkedNames(const Json& node, std::set<std::string>& names) {
    if (!node.is_structured())
        return;
    for (const auto& [key, value] : node.items()) {
        if (key == "components" && value.is_object())
            CollectFieldTexts(value, names);
        else
            CollectLinkedNames(value, names);
    }
}

// A part is a child named with a widget's prefix, or one that a component of the file names in a field.
void FindParts(const Json& node, const Json::json_pointer& at, const std::string& file,
               const std::set<std::string>& linked, std::vector<Part>& parts) {
    static const std::regex prefixed("(BTN|IMG|TMP|RTF|GO|TF)_.+");
    if (!node.is_structured())
        return;
    for (const auto& [key, value] : node.items()) {
        const Json::json_pointer here = node.is_array() ? at / std::stoul(key) : at / key;
        if (key == "children" && value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::string name = value[i].is_object() ? value[i].value("name", "") : "";
                if (std::regex_match(name, prefixed) || (!name.empty() && linked.contains(name)))
                    parts.push_back({file, here, i, name});
            }
        }
        FindParts(value, here, file, linked, parts);
    }
}

Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

// Every part of every template of the screens, the quests and the units' HUDs, in a fixed order.
const std::vector<Part>& NamedParts() {
    static const std::vector<Part> parts = [] {
        const fs::path assets = fs::path(SourceFolder()) / "assets";
        std::vector<fs::path> files;
        for (const char* folder : {"UI", "Quest", "ArcadeWorld/UI", "ArcadeWorld/CharacterHUD"})
            for (const auto& entry : fs::recursive_directory_iterator(assets / folder))
                if (entry.path().string().ends_with(".template.json"))
                    files.push_back(entry.path());
        std::ranges::sort(files);
        std::vector<Part> found;
        for (const fs::path& file : files) {
            const Json text = ReadJson(file);
            std::set<std::string> linked;
            CollectLinkedNames(text, linked);
            FindParts(text, Json::json_pointer(), fs::relative(file, assets).string(), linked, found);
        }
        return found;
    }();
    return parts;
}

// The template's text without the part.
std::string Without(const Part& part, const std::string& text) {
    Json lacking = Json::parse(text);
    Json& children = lacking.at(part.children);
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(part.index));
    return lacking.dump(2);
}

const Part& NamedPart(std::string_view file, std::string_view name) {
    const auto found =
        std::ranges::find_if(NamedParts(), [&](const Part& part) { return part.file == file && part.name == name; });
    if (found == NamedParts().end())
        throw std::runtime_error(fmt::format("{} has no part {}", file, name));
    return *found;
}

// What a player does after the tutorial, so that every screen opens at least once: upgrades, allies, the map, aiming
// the ball, the power stones' giver, back up to the smithy for an egg and a draw, out and in again for the weapons, and
// the quest's reward. "?NAME" taps the button when it is shown, since a case may well lack it. The save has the hero
// standing beside the smithy.
const std::vector<std::vector<std::string>> VISITS = {
    {"?BTN_Ability", "?BTN_LevelUp", "?BTN_Close"},
    {"?BTN_AllyInventory", "?Ally_1", "?BTN_UnEquip", "?Ally_1", "?BTN_Equip", "?BTN_Select_0", "?BTN_Close"},
    {"?BTN_Minimap", "wait 0.5", "?BTN_Close"},
    {"press 464 858", "move 464 760", "wait 0.3", "release"},
    {"press 270 530", "move 220 610", "wait 0.7", "release", "wait 1", "?BTN_Close"},
    {"press 270 530", "move 320 450", "wait 0.7", "release", "wait 1"},
    {"?BTN_Gacha_1", "?BTN_BgBlack", "?BTN_BgBlack", "?BTN_BgBlack", "?BTN_BgBlack"},
    {"?BTN_WeaponDraw", "?BTN_Draw_1", "wait 1", "?BTN_Close"},
    {"press 270 530", "move 270 600", "wait 0.6", "move 270 460", "wait 0.6", "release", "wait 1.5"},
    {"?BTN_Weapons", "wait 0.5", "?BTN_Close"},
    {"?BTN_Complete", "wait 1"},
};

bool IsShown(const nlohmann::json& state, const std::string& button) {
    return std::ranges::any_of(state.value("buttons", nlohmann::json::array()),
                               [&](const nlohmann::json& shown) { return shown.value("name", "") == button; });
}

// False once the game has stopped answering. Adds the buttons that it has tapped.
bool Visit(DrivenGame& game, std::set<std::string>& tapped) {
    if (!game.Try("boot").is_object())
        return false;
    for (const std::string& visit : VISITS | std::views::join) {
        if (!visit.starts_with('?')) {
            if (!game.Try(visit).is_object())
                return false;
            continue;
        }
        const nlohmann::json state = game.Try("state");
        if (!state.is_object())
            return false;
        const std::string button = visit.substr(1);
        if (!IsShown(state, button))
            continue;
        if (!game.Try("tap " + button).is_object())
            return false;
        tapped.insert(button);
    }
    return game.Try("monkey 1200").is_object();
}

// The assets to take parts out of, and a game saved after the tutorial, made once for all the cases of a process.
class AfterTheTutorial : public testing::Test {
protected:
    static void SetUpTestSuite() {
        _assets = std::make_unique<TemporaryFolder>();
        copy(fs::path(SourceFolder()) / "assets", _assets->Path(), fs::copy_options::recursive);
        _saved = std::make_unique<TemporaryFolder>();
        DrivenGame game(*_saved);
        game.Do("autoplay step EggHatched");
        ASSERT_EQ(game.Quit(), 0) << game.Log();
    }

    static void TearDownTestSuite() {
        _assets.reset();
        _saved.reset();
    }

    static void CopySave(const TemporaryFolder& data) {
        for (const auto& record : fs::directory_iterator(_saved->Path()))
            copy(record.path(), data.Path() / record.path().filename());
    }

    // Plays a game on assets that lack the part, then puts the part back.
    static void ExpectPlayWithout(const Part& part, int seed) {
        SCOPED_TRACE(fmt::format("{} without {} (seed {})", part.file, part.name, seed));
        const std::string whole = _assets->Read(part.file);
        _assets->Write(part.file, Without(part, whole));

        const TemporaryFolder data;
        CopySave(data);
        DrivenGame game(data, {"--assets-dir", _assets->Path(), "--seed", std::to_string(seed)});
        std::set<std::string> tapped;
        const bool answered = Visit(game, tapped);
        const int status = game.Quit();
        _assets->Write(part.file, whole);
        EXPECT_TRUE(answered && status == 0) << "status " << status << '\n' << game.Log();
    }

private:
    static inline std::unique_ptr<TemporaryFolder> _assets;
    static inline std::unique_ptr<TemporaryFolder> _saved;
};

// On the assets as they are, the visits reach every button that they look for, and log no error.
TEST_F(AfterTheTutorial, VisitsOpenEveryScreen) {
    const TemporaryFolder data;
    CopySave(data);
    DrivenGame game(data);
    std::set<std::string> tapped;
    ASSERT_TRUE(Visit(game, tapped)) << game.Log();
    EXPECT_EQ(game.Do("state")["errors"], 0) << game.Log();
    for (const std::string& visit : VISITS | std::views::join)
        if (visit.starts_with('?'))
            EXPECT_TRUE(tapped.contains(visit.substr(1))) << visit;
    EXPECT_EQ(game.Quit(), 0);
}

// The parts are dealt out to several tests, so that they run side by side. Under the sanitizers CI runs the first
// share alone, which is a fixed sample of every eighth part.
class MissingPart : public AfterTheTutorial, public testing::WithParamInterface<int> {
public:
    static constexpr int SHARES = 8;
};

TEST_P(MissingPart, CostsErrorLinesButNeverTheGame) {
    const std::vector<Part>& parts = NamedParts();
    ASSERT_GT(parts.size(), 100U);
    for (std::size_t i = GetParam(); i < parts.size(); i += MissingPart::SHARES)
        ExpectPlayWithout(parts[i], static_cast<int>(i));
}

INSTANTIATE_TEST_SUITE_P(Shares, MissingPart, testing::Range(0, MissingPart::SHARES));

// The checker names the component that lacks the part, or the field that no longer finds it.
TEST(MissingPartCheck, NamesWhatLacksIt) {
    const struct {
        const char *file, *part, *reported;
    } cases[] = {
        {"UI/Capture/MonsterBallView.template.json", "RTF_Pad", "[ActiveSkillButton] MonsterBallView/BallButton"},
        {"UI/Ally/AllyManagementView.template.json", "BTN_Select_3", R"(there is no object "BTN_Select_3")"},
        {"UI/Chest/ChestManagementView.template.json", "TMP_Price_2", "[ChestMiniShopView]"},
        {"UI/Chest/ChestManagementView.template.json", "BTN_Hatch_2", R"(there is no object "BTN_Hatch_2")"},
    };
    const TemporaryFolder assets;
    copy(fs::path(SourceFolder()) / "assets", assets.Path(), fs::copy_options::recursive);
    for (const auto& lacking : cases)
        assets.Write(lacking.file, Without(NamedPart(lacking.file, lacking.part), assets.Read(lacking.file)));

    ChildProcess check({Program("tavrel-check"), "--assets-dir", assets.Path()});
    EXPECT_EQ(check.Finish(), 1);
    for (const auto& lacking : cases)
        EXPECT_THAT(check.ErrorOutput(), testing::HasSubstr(lacking.reported)) << lacking.part;
}

} // namespace
} // namespace Testing
