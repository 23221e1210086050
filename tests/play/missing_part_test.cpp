#include "support/driven_game.h"
#include "support/paths.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

// A screen's template that lacks one of its named parts costs an error line that names the part, never the game: a part
// that no line names is a silent fault. Each case takes one part out of a copy of the assets, boots a game saved after
// the tutorial, opens the HUD's screens and plays at random.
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

// A text's words are no names.
void CollectLinkedNames(const Json& node, std::set<std::string>& names) {
    if (!node.is_structured())
        return;
    for (const auto& [key, value] : node.items()) {
        if (key != "components" || !value.is_object()) {
            CollectLinkedNames(value, names);
            continue;
        }
        for (const auto& [type, fields] : value.items())
            if (type != "Text")
                CollectFieldTexts(fields, names);
    }
}

// A child without a name takes its base's.
std::string ObjectName(const Json& child) {
    if (!child.is_object())
        return "";
    const std::string base = child.value("base", "");
    return child.value("name", base.substr(base.find_last_of('/') + 1));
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
                const std::string name = ObjectName(value[i]);
                if (std::regex_match(name, prefixed) || (!name.empty() && linked.contains(name)))
                    parts.push_back({file, here, i, name});
            }
        }
        FindParts(value, here, file, linked, parts);
    }
}

const Json& ReadJson(const fs::path& path) {
    static std::map<fs::path, Json> read;
    if (const auto found = read.find(path); found != read.end())
        return found->second;
    std::ifstream in(path);
    return read.emplace(path, Json::parse(in)).first->second;
}

fs::path AssetFolder() {
    return fs::path(SourceFolder()) / "assets";
}

void CollectChildNames(const Json& node, std::set<std::string>& names) {
    if (!node.is_structured())
        return;
    if (const std::string name = ObjectName(node); !name.empty())
        names.insert(name);
    for (const auto& item : node)
        CollectChildNames(item, names);
}

void CollectBases(const Json& node, std::vector<std::string>& bases) {
    if (!node.is_structured())
        return;
    if (node.is_object() && node.contains("base") && node["base"].is_string())
        bases.push_back(node["base"].get<std::string>() + ".template.json");
    for (const auto& item : node)
        CollectBases(item, bases);
}

// The object of that name in the nearest of the file's bases, at any depth, that has one: a component in a derived
// template often names what its base lays down.
std::optional<Part> PartInBases(const Json& text, const std::string& name) {
    std::vector<std::string> bases;
    CollectBases(text, bases);
    for (const std::string& base : bases) {
        const Json& baseText = ReadJson(AssetFolder() / base);
        std::vector<Part> named;
        FindParts(baseText, Json::json_pointer(), base, {name}, named);
        const auto found = std::ranges::find(named, name, &Part::name);
        if (found != named.end())
            return *found;
        if (std::optional<Part> deeper = PartInBases(baseText, name))
            return deeper;
    }
    return std::nullopt;
}

// A reference may be a path, "Row/Icon", which reaches each object on it. A resource's path starts with no object.
void AddNamesOnPaths(const Json& text, const std::set<std::string>& present, std::set<std::string>& linked) {
    for (const std::string& reference : std::set(linked)) {
        std::vector<std::string> names;
        for (const auto& name : reference | std::views::split('/'))
            names.emplace_back(name.begin(), name.end());
        if (names.size() > 1 && (present.contains(names[0]) || PartInBases(text, names[0])))
            linked.insert(names.begin(), names.end());
    }
}

// The templates of the screens, the minimap, the quests and the units' HUDs, in a fixed order.
const std::vector<fs::path>& ScreenTemplates() {
    static const std::vector<fs::path> files = [] {
        std::vector<fs::path> found;
        for (const char* folder : {"UI", "Quest", "ArcadeWorld/UI", "ArcadeWorld/Minimap", "ArcadeWorld/CharacterHUD"})
            for (const auto& entry : fs::recursive_directory_iterator(AssetFolder() / folder))
                if (entry.path().string().ends_with(".template.json"))
                    found.push_back(entry.path());
        std::ranges::sort(found);
        return found;
    }();
    return files;
}

// Every part of every one of those templates, in a fixed order.
const std::vector<Part>& NamedParts() {
    static const std::vector<Part> parts = [] {
        const fs::path assets = AssetFolder();
        std::vector<Part> found;
        const auto add = [&found](const Part& part) {
            const auto same = [&part](const Part& other) {
                return other.file == part.file && other.children == part.children && other.index == part.index;
            };
            if (std::ranges::none_of(found, same))
                found.push_back(part);
        };
        for (const fs::path& file : ScreenTemplates()) {
            const Json& text = ReadJson(file);
            std::set<std::string> present;
            CollectChildNames(text, present);
            std::set<std::string> linked;
            CollectLinkedNames(text, linked);
            AddNamesOnPaths(text, present, linked);
            std::vector<Part> own;
            FindParts(text, Json::json_pointer(), fs::relative(file, assets).string(), linked, own);
            std::ranges::for_each(own, add);
            for (const std::string& name : linked)
                if (!present.contains(name))
                    if (const std::optional<Part> inBase = PartInBases(text, name))
                        add(*inBase);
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

// What a player does after the tutorial, so that every screen that play opens does so at least once: at the smithy, an
// egg and its rewards, the weapons, out and in again for a draw and to leave; then upgrades, allies, the map, aiming
// the ball and the quest's reward. The save has the hero standing on the smithy's door, which opens its screen once he
// steps off and on again.
// "?PATH" taps the button at that path in the scene when it is shown, since a case may well lack it; "?A|B" taps the
// first of them that is shown, so that a screen that lacks its close button is closed by its dimmer.
std::string Closing(const std::string& screen) {
    return fmt::format("?{0}/Window/BTN_Close|{0}/BTN_BgBlack", screen);
}
const std::string SMITHY = "Hud/Screens/ChestManagementView";
const std::vector<std::vector<std::string>> VISITS = {
    {"press 270 530", "move 270 600", "wait 0.6", "move 270 460", "wait 0.6", "release", "wait 1.5"},
    {"?" + SMITHY + "/Window/Content/Shop/Offer_1/BTN_Gacha_1", "?Hud/Popups/ChestRewardView/BTN_BgBlack",
     "?Hud/Popups/ChestRewardView/BTN_BgBlack", "?Hud/Popups/ChestRewardView/BTN_BgBlack",
     "?Hud/Popups/ChestRewardView/BTN_BgBlack"},
    {"?" + SMITHY + "/Window/Content/BTN_Weapons", "wait 0.5",
     "?Hud/Screens/WeaponManagementView/Window/Content/Inventory/List/Items/Weapon_102", "wait 0.5",
     Closing("Hud/Popups/WeaponDetailView"), Closing("Hud/Screens/WeaponManagementView")},
    {"press 270 530", "move 270 600", "wait 0.6", "move 270 460", "wait 0.6", "release", "wait 1.5"},
    {"?" + SMITHY + "/Window/Content/BTN_WeaponDraw", "?Hud/Screens/WeaponGachaUI/Window/Content/BTN_Draw_1", "wait 1",
     Closing("Hud/Screens/WeaponGachaUI")},
    {"press 270 530", "move 270 600", "wait 0.6", "move 270 460", "wait 0.6", "release", "wait 1.5", Closing(SMITHY)},
    {"?Hud/Widgets/LobbySideMenuButtons/BTN_Ability",
     "?Hud/Popups/AbilityPopupView/Window/Content/List/Items/Row_Power/BTN_LevelUp",
     Closing("Hud/Popups/AbilityPopupView")},
    {"?Hud/Widgets/LobbySideMenuButtons/BTN_AllyInventory",
     "?Hud/Screens/AllyManagementView/Window/Content/Inventory/List/Items/Ally_1",
     "?Hud/Popups/AllyDetailView/Window/Content/GO_BottomButtons/BTN_UnEquip",
     "?Hud/Screens/AllyManagementView/Window/Content/Inventory/List/Items/Ally_1",
     "?Hud/Popups/AllyDetailView/Window/Content/GO_BottomButtons/BTN_Equip",
     "?Hud/Screens/AllyManagementView/Window/Content/Slots/Choosers/BTN_Select_0",
     Closing("Hud/Screens/AllyManagementView")},
    {"?MinimapView(Clone)/BTN_Minimap", "wait 0.5", Closing("MinimapView(Clone)/MinimapPopup")},
    {"press 464 858", "move 464 760", "wait 0.3", "release"},
    {"?Hud/Widgets/QuestPanelViewList/Panels/QuestPanelView(Clone)/GO_Frame_Completed/BTN_Complete", "wait 1"},
};

bool IsShown(const nlohmann::json& state, std::string_view path) {
    return std::ranges::any_of(state.value("buttons", nlohmann::json::array()),
                               [&](const nlohmann::json& shown) { return shown.value("path", "") == path; });
}

// The paths that a visit may tap, the first shown of them.
std::vector<std::string> Choices(std::string_view visit) {
    std::vector<std::string> paths;
    for (const auto& path : visit.substr(1) | std::views::split('|'))
        paths.emplace_back(path.begin(), path.end());
    return paths;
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
        const std::vector<std::string> choices = Choices(visit);
        const auto shown = std::ranges::find_if(choices, [&](const std::string& path) { return IsShown(state, path); });
        if (shown == choices.end())
            continue;
        if (!game.Try("tap " + *shown).is_object())
            return false;
        tapped.insert(*shown);
    }
    return game.Try("monkey 1200").is_object();
}

// Whether an error line of the log names the part, as a word of its own.
bool IsNamed(const std::string& log, const std::string& part) {
    const std::regex naming("(^|[^A-Za-z0-9_])" + part + "([^A-Za-z0-9_]|$)");
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if ((line.starts_with("error: ") || line.starts_with("assert: ") || line.starts_with("exception: ")) &&
            std::regex_search(line, naming))
            return true;
    return false;
}

// The parts that no code reads, each with the reason. No line may name them: one that does shows that code reads it
// after all, and the part belongs with the others.
struct Unread {
    const char *file, *name, *reason;
};
const Unread UNREAD[] = {
    {"Quest/UI/StoneImgItem.template.json", "IMG_Stone", "nothing lays the template down"},
};

const Unread* UnreadPart(const Part& part) {
    const auto found = std::ranges::find_if(
        UNREAD, [&](const Unread& unread) { return part.file == unread.file && part.name == unread.name; });
    return found == std::end(UNREAD) ? nullptr : &*found;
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
        if (const Unread* unread = UnreadPart(part))
            EXPECT_FALSE(IsNamed(game.Log(), part.name)) << "no code reads it: " << unread->reason << '\n'
                                                         << game.Log();
        else
            EXPECT_TRUE(IsNamed(game.Log(), part.name)) << "no error line names it\n" << game.Log();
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
            EXPECT_TRUE(tapped.contains(Choices(visit).front())) << visit;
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
    for (std::size_t i = GetParam(); i < parts.size(); i += MissingPart::SHARES)
        ExpectPlayWithout(parts[i], static_cast<int>(i));
}

INSTANTIATE_TEST_SUITE_P(Shares, MissingPart, testing::Range(0, MissingPart::SHARES));

// Takes every object out of the template, and gives the names of those taken out.
std::set<std::string> WithoutChildren(Json& node) {
    std::set<std::string> names;
    if (!node.is_structured())
        return names;
    if (node.is_object() && node.contains("children") && node["children"].is_array()) {
        for (Json& child : node["children"]) {
            names.insert(ObjectName(child));
            names.merge(WithoutChildren(child));
        }
        node["children"] = Json::array();
    }
    for (Json& item : node)
        names.merge(WithoutChildren(item));
    return names;
}

// The names in the checker's lines that say what a reference written in one of the files does not find, or what a
// component that one of them lays down lacks.
std::set<std::string> NamedAsMissing(const std::string& report, const fs::path& assets,
                                     const std::set<fs::path>& files) {
    static const std::regex notFound(R"-(\[Data\] ([^,]+), .*there is no object "([^"]+)")-");
    static const std::regex lacking(R"-(has no ([^(]+) \(in ([^)]+)\))-");
    static const std::regex name("[A-Za-z0-9_]+");
    std::set<std::string> names;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        std::string missing;
        if (std::regex_search(line, found, notFound) && files.contains(fs::relative(found[1].str(), assets)))
            missing = found[2];
        else if (std::regex_search(line, found, lacking) && files.contains(found[2].str()))
            missing = found[1];
        for (auto word = std::sregex_iterator(missing.begin(), missing.end(), name); word != std::sregex_iterator();
             ++word)
            names.insert(word->str());
    }
    return names;
}

// The cases are the parts that the game reaches: with every object taken out of those templates at once, each of them
// that the checker finds missing is a part that a case takes out.
TEST(MissingPartCheck, TakesOutEachPartThatTheGameReaches) {
    const TemporaryFolder assets;
    copy(fs::path(SourceFolder()) / "assets", assets.Path(), fs::copy_options::recursive);
    std::set<std::string> objects;
    std::set<fs::path> files;
    for (const fs::path& file : ScreenTemplates()) {
        Json text = ReadJson(file);
        objects.merge(WithoutChildren(text));
        const fs::path relative = fs::relative(file, AssetFolder());
        files.insert(relative);
        assets.Write(relative, text.dump(2));
    }
    ChildProcess check({Program("tavrel-check"), "--assets-dir", assets.Path()});
    EXPECT_EQ(check.Finish(), 1);

    std::set<std::string> cases;
    for (const Part& part : NamedParts())
        cases.insert(part.name);
    const std::set<std::string> missing = NamedAsMissing(check.ErrorOutput(), assets.Path(), files);
    EXPECT_TRUE(missing.contains("BTN_Close") && missing.contains("Stones")) << check.ErrorOutput();
    for (const std::string& name : missing)
        if (objects.contains(name))
            EXPECT_TRUE(cases.contains(name)) << name;
}

// The checker names the component that lacks the part, or the field that no longer finds it; the screens on the kit's
// popup each name its close button.
TEST(MissingPartCheck, NamesWhatLacksIt) {
    const struct {
        const char *file, *part;
        std::vector<std::string> reported;
    } cases[] = {
        {"UI/Capture/MonsterBallView.template.json", "RTF_Pad", {"[ActiveSkillButton] MonsterBallView/BallButton"}},
        {"UI/Ally/AllyManagementView.template.json", "BTN_Select_3", {R"(there is no object "BTN_Select_3")"}},
        {"UI/Chest/ChestManagementView.template.json", "TMP_Price_2", {"[ChestMiniShopView]"}},
        {"UI/Chest/ChestManagementView.template.json", "BTN_Hatch_2", {R"(there is no object "BTN_Hatch_2")"}},
        {"UI/Chest/ChestManagementView.template.json",
         "BTN_Weapons",
         {"BTN_Weapons (in UI/Chest/ChestManagementView.template.json)"}},
        {"UI/Kit/Popup.template.json",
         "BTN_Close",
         {"Hud/Screens/ChestManagementView: has no BTN_Close", "Hud/Screens/AllyManagementView: has no BTN_Close",
          "Hud/Popups/AbilityPopupView: has no BTN_Close"}},
    };
    const TemporaryFolder assets;
    copy(fs::path(SourceFolder()) / "assets", assets.Path(), fs::copy_options::recursive);
    for (const auto& lacking : cases)
        assets.Write(lacking.file, Without(NamedPart(lacking.file, lacking.part), assets.Read(lacking.file)));

    ChildProcess check({Program("tavrel-check"), "--assets-dir", assets.Path()});
    EXPECT_EQ(check.Finish(), 1);
    for (const auto& lacking : cases)
        for (const std::string& line : lacking.reported)
            EXPECT_THAT(check.ErrorOutput(), testing::HasSubstr(line)) << lacking.part;
}

} // namespace
} // namespace Testing
