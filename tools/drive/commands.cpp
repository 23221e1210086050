/*
 * Reads commands line by line and answers each with JSON. RunCommands wraps a line in Arguments,
 * Execute finds its row in COMMANDS, and the row's function takes its own arguments and drives the
 * game through the Driver. Most answer with Done or a state report. Failures travel as exceptions
 * up to RunCommands, which writes the error and stops.
 */
#include "drive/commands.h"

#include "drive/arguments.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/bench.h"
#include "drive/monkey.h"
#include "drive/state_report.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "guidance/quests/quest_manager.h"
#include "guidance/tutorial/on_boarding_manager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace Drive {
namespace {

using namespace Engine;

constexpr double MAX_SECONDS = 1e9;
constexpr double MAX_PIXELS = 1e5;

struct Command {
    // The first word is the name.
    std::string_view usage;
    std::string_view help;
    // A plain function pointer, so whatever a command needs must come through the driver or the
    // arguments.
    Json (*run)(Driver&, Arguments&);
};

Json Done() {
    return {{"ok", true}, {"frame", Time::FrameCount()}};
}

// Commands count from the top left, the engine from the bottom left. On a screen 1920 high, "press
// 50 100" lands at (50, 1820). x is read in a statement of its own, before y, as the words stand
// in that order.
Vec2 Position(Arguments& arguments) {
    const double x = arguments.Number(-MAX_PIXELS, MAX_PIXELS);
    return FlipY({x, arguments.Number(-MAX_PIXELS, MAX_PIXELS)});
}

Json Boot(Driver& driver, Arguments&) {
    driver.Boot();
    return Done();
}

Json Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Number(0, MAX_SECONDS));
    return Done();
}

Json Press(Driver& driver, Arguments& arguments) {
    driver.Press(Position(arguments));
    return Done();
}

Json Move(Driver& driver, Arguments& arguments) {
    driver.Move(Position(arguments));
    return Done();
}

Json Release(Driver& driver, Arguments&) {
    driver.Release();
    return Done();
}

Json PressKey(Driver& driver, Arguments& arguments) {
    const std::string_view name = arguments.Word();
    const std::optional<Key> key = KeyFromName(name);
    if (!key)
        throw DriveError(fmt::format("there is no key '{}'", name));
    driver.PressKey(*key);
    return Done();
}

Json Tap(Driver& driver, Arguments& arguments) {
    // Takes the rest of the line, not one word, so a button's name may contain spaces.
    const std::string_view name = arguments.Rest();
    const std::optional<ReachableButton> button = Driver::FindButton(name);
    if (!button)
        throw DriveError(fmt::format("no visible button is named '{}'", name));
    driver.Tap(button->point);
    return Done();
}

// As a template parameter the flag gives two functions of the same signature, one for each row of
// the table.
template <bool PAUSED>
Json SetPaused(Driver& driver, Arguments&) {
    driver.Runtime().SetPaused(PAUSED);
    return Done();
}

Json Skip(Driver& driver, Arguments& arguments) {
    // A negative number sets the clock back.
    driver.Runtime().SkipWallClock(arguments.Number(-MAX_SECONDS, MAX_SECONDS));
    return Done();
}

Json Shot(Driver& driver, Arguments& arguments) {
    const std::string file(arguments.Rest());
    if (!driver.Runtime().Draw().CaptureFrame().SavePng(file))
        throw DriveError(fmt::format("cannot write '{}'", file));
    return Done();
}

Json State(Driver&, Arguments&) {
    return StateReport();
}

// The end is fixed when this is called, not when play begins, so call it right before playing.
Goal After(double seconds) {
    return {[end = Time::Now() + seconds] { return Time::Now() >= end; }};
}

// Each Accept takes its keyword only if that is the next word, so the tests can follow one another
// until one fits. What comes after the keyword is then read by that branch.
Goal ReadGoal(Arguments& arguments) {
    constexpr int LAST_STAGE = 5;
    if (arguments.Accept("end"))
        return {&Autoplayer::IsGameFinished};
    if (arguments.Accept("for"))
        return After(arguments.Number(0, MAX_SECONDS));
    if (arguments.Accept("quest")) {
        const auto quest = static_cast<int>(arguments.Integer(1, std::numeric_limits<int>::max()));
        // A quest already done is past as well: waiting for it to be under way would wait for ever.
        return {[quest] {
            return Tavrel::QuestManager::IsQuestInActive(quest) || Tavrel::QuestManager::IsQuestCompleted(quest);
        }};
    }
    if (arguments.Accept("stage")) {
        const auto stage = static_cast<int>(arguments.Integer(1, LAST_STAGE));
        // The stage is handed over beside the test, so that the autoplayer has the number as well.
        return {[stage] { return Survey::StandsInStage(stage); }, stage};
    }
    const auto step = arguments.Accept("step") ? EnumFromName<Tavrel::E_TutoProgress>(arguments.Word()) : std::nullopt;
    if (!step)
        throw DriveError("the goal is 'step NAME' with a tutorial step, 'quest ID', 'stage N', 'for SECONDS' or 'end'");
    // Steps compare by their enum order, so a step already passed counts as reached at once.
    return {[step] { return Tavrel::OnBoardingManager::CurrentStep() >= *step; }};
}

Json Autoplay(Driver& driver, Arguments& arguments) {
    const Goal goal = ReadGoal(arguments);
    // Execute checks for stray words only after a command has run. Checking here as well refuses a
    // mistyped goal before a long play instead of after it.
    arguments.ExpectEnd();
    Autoplayer::Play(driver, goal);
    return StateReport();
}

Json Monkey(Driver& driver, Arguments& arguments) {
    RunMonkey(driver, arguments.Integer(0, std::numeric_limits<int>::max()));
    return StateReport();
}

Json Benchmark(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Number(0, MAX_SECONDS);
    // "idle" measures the game from wherever it stands. Otherwise the boot runs first, outside the
    // meter, so that loading does not weigh on the figures.
    if (arguments.Accept("idle"))
        return Bench(driver, [&] { driver.Wait(seconds); });
    driver.Boot();
    // After is called inside the play function, so its seconds start once the boot is over.
    return Bench(driver, [&] { Autoplayer::Play(driver, After(seconds)); });
}

Json Kill(Driver&, Arguments&) {
    // The process ends before Execute could return an answer, so it is printed here. _Exit runs no
    // destructors and need not flush the stream, hence the explicit flush.
    fmt::print("{}\n", Done().dump());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}

constexpr Command COMMANDS[] = {
    {"boot", "run until the game scene is loaded and the loading screen is gone", Boot},
    {"wait SECONDS", "run frames", Wait},
    {"press X Y", "put the finger down, in pixels from the top left", Press},
    {"move X Y", "move the finger", Move},
    {"release", "lift the finger", Release},
    {"key NAME", "press a key: 0-9, A-Z, Space, Escape, Return", PressKey},
    {"tap NAME", "press and release the visible button of that name", Tap},
    {"pause", "give the application's pause notice", SetPaused<true>},
    {"resume", "give the application's resume notice", SetPaused<false>},
    {"skip SECONDS", "make the wall clock jump", Skip},
    {"shot FILE", "write the screen as PNG", Shot},
    {"state", "report the frame, the errors logged and what is on the screen", State},
    {"autoplay GOAL",
     "play until 'step NAME', 'quest ID' is under way or done, 'stage N' or the 'end', or 'for SECONDS'; report as "
     "state "
     "does",
     Autoplay},
    {"monkey FRAMES", "play at random, then report as state does", Monkey},
    {"bench SECONDS [idle]", "draw and measure every frame", Benchmark},
    {"kill", "end at once, saving nothing", Kill},
};

Json Execute(Driver& driver, Arguments& arguments) {
    const std::string_view name = arguments.Word();
    for (const Command& command : COMMANDS) {
        // The name is cut from the usage text, so "wait SECONDS" answers to "wait" and the help
        // cannot drift from the name.
        if (Arguments(command.usage).Word() != name)
            continue;
        Json answer = command.run(driver, arguments);
        arguments.ExpectEnd();
        return answer;
    }
    throw DriveError(fmt::format("unknown command '{}'", name));
}

void Answer(std::ostream& output, const Json& answer) {
    // An indent of -1 keeps the JSON on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default would throw. The flush lets a caller that waits for each answer go on.
    output << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

} // namespace

std::string CommandHelp() {
    std::string help;
    for (const Command& command : COMMANDS)
        help += fmt::format("  {:<24}{}\n", command.usage, command.help);
    return help;
}

int RunCommands(Driver& driver, std::istream& input, std::ostream& output) {
    for (std::string line; std::getline(input, line);) {
        try {
            if (Arguments arguments(line); !arguments.IsEmpty())
                Answer(output, Execute(driver, arguments));
        } catch (const std::runtime_error& error) {
            // DriveError is a runtime_error and ends up here, as do others of that kind. The
            // commands after the failed one are not read.
            Answer(output, {{"error", error.what()}});
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

} // namespace Drive
