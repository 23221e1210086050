/*
 * Runs the programs and judges them from outside, by their replies, exit codes, logs and files.
 * The drive tests send one command at a time, through DrivenGame or a bare ChildProcess, and look
 * at the states that come back. The game tests start the program itself under a changed
 * environment. The check tests spoil a copy of the assets and expect the checker to name each
 * fault. Launches that share a data folder have to follow one another.
 */
#include "support/driven_game.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace Testing {
namespace {

using testing::HasSubstr;

// A copy of the game's assets for a test to change.
struct EditedAssets : TemporaryFolder {
    // The folder exists already, so the contents of assets land directly in it, and Path() can be
    // given as --assets-dir.
    EditedAssets() {
        copy(std::filesystem::path(SourceFolder()) / "assets", Path(), std::filesystem::copy_options::recursive);
    }
};

TEST(Drive, BootsWithoutAnErrorAndDraws) {
    const TemporaryFolder data;
    DrivenGame game(data);
    game.Do("boot");
    game.Do("shot " + (data.Path() / "a shot.png").string());
    EXPECT_THAT(data.Read("a shot.png"), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(game.Do("state")["errors"], 0) << game.Log();
    EXPECT_EQ(game.Quit(), 0);
}

TEST(Drive, BenchSeesWhatTheStartUpDoes) {
    const TemporaryFolder data;
    // No boot goes first, so the start-up falls within what bench measures. At sixty frames a
    // second 0.2 s is 12 frames.
    const nlohmann::json figures = DrivenGame(data).Do("bench 0.2 idle");
    EXPECT_EQ(figures["frames"], 12);
    for (const char* figure : {"sim_allocations_per_frame", "save_ms_max", "draw_calls_max", "triangles_max"})
        EXPECT_GT(figures[figure], 0) << figure;
}

TEST(Drive, TheSameSeedGivesTheSameGameDrawnOrNot) {
    std::vector<nlohmann::json> states;
    // Both middles last 0.1 s, which is 6 frames; with the monkey's 3000 that makes the 3006
    // below. They differ in whether the frames are drawn, so equal states at the end mean that
    // drawing leaves the game alone.
    for (const char* middle : {"wait 0.1", "bench 0.1 idle"}) {
        const TemporaryFolder data;
        DrivenGame game(data);
        const int booted = game.Do("boot")["frame"];
        game.Do(middle);
        states.push_back(game.Do("monkey 3000"));
        EXPECT_EQ(states.back()["frame"], booted + 3006);
        EXPECT_EQ(states.back()["errors"], 0) << game.Log();
    }
    EXPECT_EQ(states[0], states[1]);
}

TEST(Drive, ButtonsArePlacedAndPressedAsInAScreenshot) {
    const EditedAssets assets;
    // The button hangs from the top left corner, with y growing upwards in the scene and downwards
    // in the reported state, so -20 becomes 20.
    assets.Write("Scenes/Loading.scene.json",
                 R"({"children": [{"name": "Screen", "components": {"Canvas": {}}, "children": [
        {"name": "Ring", "components": {"RectTransform": {"_anchor": "TopLeft", "_position": [10, -20], "_size": [100, 50]},
         "Image": {}, "Button": {"_onClick": "NoSuchMethod"}}}]}]})");
    const TemporaryFolder data;
    DrivenGame game(data, {"--assets-dir", assets.Path()});
    game.Do("wait 0.1");
    EXPECT_EQ(
        game.Do("state")["buttons"],
        nlohmann::json::parse(R"([{"name": "Ring", "path": "Screen/Ring", "x": 10, "y": 20, "w": 100, "h": 50}])"));

    // Each click logs the missing method.
    for (const char* command : {"tap Ring", "press 15 25", "release", "press 15 935", "release"})
        game.Do(command);
    // The tap and the press at 15, 25 hit the button, which spans 10 to 110 across and 20 to 70
    // down. The press at 15, 935 misses it, which leaves two errors from three clicks.
    EXPECT_EQ(game.Do("state")["errors"], 2);
}

TEST(Drive, WithoutAClockTheWallClockStillKeepsPaceWithTheFrames) {
    const TemporaryFolder data;
    ChildProcess drive({Program("tavrel-drive"), "--data-dir", data.Path(), "--seed", "1"});
    // The ten seconds between pause and resume are played frames. The game takes them for time
    // away only if its wall clock moves on with them.
    for (const char* command : {"boot", "pause", "wait 10", "resume"}) {
        drive.WriteLine(command);
        EXPECT_THAT(drive.ReadLine().value_or("none"), HasSubstr("\"ok\"")) << command;
    }
    EXPECT_EQ(drive.Finish(), 0);
    // Back after more than five seconds away, the game announces itself again.
    const std::string journal = data.Read("journal.jsonl");
    std::size_t announced = 0;
    for (std::size_t at = journal.find("activate_app"); at != std::string::npos;
         at = journal.find("activate_app", at + 1))
        ++announced;
    EXPECT_EQ(announced, 2) << journal;
}

TEST(Drive, ABadCommandIsAnErrorAndEndsTheRun) {
    const TemporaryFolder data;
    // Each command gets a fresh game, since an error ends the run. Both nan and -1 can be read as
    // numbers, yet neither is a length of time.
    for (const char* command : {"fly", "wait", "wait nan", "wait -1", "press 1", "state now", "tap Nothing", "key F13",
                                "shot /no/such/folder.png"}) {
        DrivenGame game(data);
        EXPECT_TRUE(game.Try(command).contains("error")) << command;
        EXPECT_EQ(game.Quit(), 1) << command;
    }
}

// Without its hero, its starter or its world, the game scene still boots and takes input, its log names what is
// missing, and each command that plays it says so instead of playing.
TEST(Drive, NamesWhatTheGameSceneLacksInsteadOfPlayingIt) {
    const struct {
        const char *child, *logged, *said;
    } lacks[] = {
        {"Characters/Hero", R"(there is no object "Hero")", "the game has no hero"},
        {"Starter", "the game scene has no GameStarter", "the game scene has no starter"},
        {"World/Stage", "has no world to start", "the game has not started"},
    };
    for (const auto& [child, logged, said] : lacks) {
        SCOPED_TRACE(child);
        const EditedAssets assets;
        nlohmann::json scene = nlohmann::json::parse(assets.Read("Scenes/Game.scene.json"));
        nlohmann::json& children = scene["children"];
        // The scene may know an object by its own name or by the template it is based on, so
        // either may match.
        const auto lacking = std::ranges::find_if(children, [&](const nlohmann::json& object) {
            return object.value("name", "") == child || object.value("base", "") == child;
        });
        // Erasing the end iterator would be undefined, so a scene without the child stops the test
        // here.
        ASSERT_NE(lacking, children.end());
        children.erase(lacking);
        assets.Write("Scenes/Game.scene.json", scene.dump());

        const TemporaryFolder data;
        const std::vector<std::string> options = {"--assets-dir", assets.Path()};
        DrivenGame looker(data, options);
        // All of these must go through without the missing part. An error answer would end the run
        // with 1, so the exit code of 0 covers the whole list.
        for (const char* command : {"boot", "press 270 480", "move 270 380", "release", "tap BTN_Ability", "pause",
                                    "skip 60", "resume", "monkey 600", "bench 0.1 idle", "state"})
            looker.Do(command);
        looker.Do("shot " + (data.Path() / "shot.png").string());
        EXPECT_EQ(looker.Quit(), 0);
        EXPECT_THAT(looker.Log(), testing::ContainsRegex(std::string("error: [^\n]*") + logged));

        // Each of these plays the game, bench without idle included, and is refused. The refusal
        // ends the run, so each gets its own launch.
        for (const char* command : {"autoplay step BuildCampfire", "autoplay stage 2", "autoplay end", "bench 1"}) {
            DrivenGame player(data, options);
            const nlohmann::json answer = player.Try(command);
            EXPECT_THAT(answer.is_object() ? answer.value("error", "") : "no answer", HasSubstr(said))
                << command << '\n'
                << player.Log();
            EXPECT_EQ(player.Quit(), 1) << command;
        }
    }
}

TEST(Drive, AutoplayToAQuestAlreadyDoneStopsAtOnce) {
    const TemporaryFolder data;
    DrivenGame game(data);
    const double frame = game.Do("autoplay quest 2")["frame"];
    const nlohmann::json state = game.Do("autoplay quest 1");
    EXPECT_EQ(state["frame"], frame);
    EXPECT_EQ(state["errors"], 0) << game.Log();
}

TEST(Drive, ASecondCopyIsRefusedUntilTheFirstIsKilled) {
    const TemporaryFolder data;
    DrivenGame first(data);
    // Waiting for an answer makes sure that the first copy is up and holds the folder before the
    // second starts.
    first.Do("state");
    DrivenGame second(data);
    EXPECT_EQ(second.Quit(), 1);
    EXPECT_THAT(second.Log(), HasSubstr("another copy"));

    first.Do("kill");
    EXPECT_EQ(first.Quit(), 0);
    // The killed copy must leave nothing behind that keeps the next one out.
    DrivenGame(data).Do("state");
}

TEST(Game, WithoutADisplaySaysSoInOneLine) {
    const TemporaryFolder data;
    // With all three variables gone, SDL is told of no X or Wayland display and of no driver to
    // use instead.
    ChildProcess game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", Program("tavrel"),
                       "--data-dir", data.Path()});
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.ErrorOutput(), testing::MatchesRegex("tavrel: no display[^\n]*\n"));
}

TEST(Game, RunsWithoutASoundDeviceAndQuitsInOrderOnASignal) {
    const TemporaryFolder data;
    ChildProcess game({"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none", Program("tavrel"), "--dev", "--size",
                       "180x320", "--data-dir", data.Path()});
    // The signal waits for the log to show that the game has begun, for about 30 s at most: 600
    // tries of 50 ms.
    for (int tries = 0; tries < 600 && game.ErrorOutput().find("[Halvora.App.Start] Begin") == std::string::npos;
         ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.ErrorOutput(),
                testing::AllOf(HasSubstr("running silent"), HasSubstr("[Halvora.Loader.OnDestroy]")));
}

TEST(Check, NamesEveryBrokenFile) {
    const EditedAssets assets;
    const std::pair<const char*, const char*> broken[] = {
        {"Bad.png", "x"},
        {"Bad.glb", "x"},
        {"Bad.wav", "x"},
        {"Bad.animator.json", "{"},
        {"Bad.clip.json", R"({"trucks": []})"},
        {"Bad.scene.json", R"({"children": [{"base": "Nowhere"}]})"},
        {"Bad.template.json", R"({"components": {"AudioSource": {"playOnAwake": true}}})"},
    };
    for (const auto& [file, bytes] : broken)
        assets.Write(file, bytes);

    // One run sees all the broken files, so the checker has to go on after the first.
    ChildProcess check({Program("tavrel-check"), "--assets-dir", assets.Path()});
    EXPECT_EQ(check.Finish(), 1);
    for (const auto& [file, bytes] : broken)
        EXPECT_THAT(check.ErrorOutput(), HasSubstr(file));
}

TEST(Check, ReportsDataThatLoadsButBreaksARule) {
    // Each row swaps good for bad in the file's text and leaves it well-formed JSON, so it takes a
    // rule to object. Putting -9 after the bracket turns a first coordinate written as 30 into
    // -930.
    const struct {
        const char *file, *good, *bad, *reported;
    } faults[] = {
        {"text/statics/EnemyData_1.json", R"("CatchAllyId": 1,)", R"("CatchAllyId": 2,)", "CH_Lamb: CatchAllyId"},
        {"text/statics/QuestData_1.json", R"("Next_Id": 4,)", R"("Next_Id": 2,)", "returns to quest 2"},
        {"text/statics/QuestData_1.json", R"("WoodAcquried")", R"("WoodAcquired")", "no tutorial step"},
        {"text/statics/QuestData_1.json", R"("Condition_Value": 1)", R"("Condition_Value": 91)",
         "the first cargo holds"},
        {"text/statics/QuestData_1.json", R"("Reward_Param": 0,)", R"("Reward_Param": {},)",
         "QuestData, row 1, Reward_Param: not a value"},
        {"text/statics/EnemyData_1.json", R"("DropAccountExpAmount": 3)", R"("DropAccountExpAmount": 99999)",
         "can skip stage 2"},
        {"text/statics/AbilityLevelUpCostInfo_1.json", R"("Cost2_Type": -1)", R"("Cost2_Type": 0)", "Stackable_Gold"},
        {"World/SpawnGroups.template.json", R"("CH_Spawn_Cat")", R"("CH_Spawn_Fox")", "CH_Spawn_Fox: is placed 2"},
        {"World/Nests.template.json", R"("position": [)", R"("position": [-9)", "Nest_Stage1: cannot be reached"},
        {"World/Gates.template.json", "[67, 0, 12]", "[67, 0, 19]", "Gate_Desert: can be walked round"},
    };
    const EditedAssets assets;
    for (const auto& fault : faults) {
        // The file is read anew for each fault, so the faults in one file add up: QuestData_1.json
        // ends with four. Only the first match is changed, and data that no longer holds the text
        // stops the test.
        std::string text = assets.Read(fault.file);
        const size_t at = text.find(fault.good);
        ASSERT_NE(at, std::string::npos) << fault.good;
        assets.Write(fault.file, text.replace(at, std::string_view(fault.good).size(), fault.bad));
    }

    ChildProcess check({Program("tavrel-check"), "--assets-dir", assets.Path()});
    EXPECT_EQ(check.Finish(), 1);
    for (const auto& fault : faults)
        EXPECT_THAT(check.ErrorOutput(), HasSubstr(fault.reported));
}

} // namespace
} // namespace Testing
