/*
 * Sets up the headless game from the command line and hands standard input and output to
 * RunCommands. The options are filled while the arguments are parsed, and the driver is built from
 * them only afterwards, inside the function given to Run, whose result is the exit status.
 */
#include "app/command_line.h"
#include "drive/commands.h"
#include "engine/core/wall_clock.h"

#include <charconv>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // The whole text must be digits: "12x" stops early, while an empty text, a sign or a number
    // past 64 bits gives an error.
    return error == std::errc() && end == text.end() ? std::optional(seed) : std::nullopt;
}

std::optional<std::int64_t> ParseClock(const std::string& text) {
    constexpr int FIRST_TM_YEAR = 1900;
    std::istringstream stream(text);
    std::tm time{};
    // Anything after the seconds is refused.
    if (!(stream >> std::get_time(&time, "%Y-%m-%dT%H:%M:%S")) || stream.peek() != EOF)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so January 2026 arrives as 126 and 0.
    return Engine::WallClock::ToTicks(
        {time.tm_year + FIRST_TM_YEAR, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec});
}

} // namespace

int main(int argc, char** argv) {
    Tavrel::CommandLine commandLine("tavrel-drive", "Runs Tavrel without a window, at a fixed step. Reads one command "
                                                    "a line and answers each with a JSON line.\n\n" +
                                                        Drive::CommandHelp());
    Engine::RuntimeOptions& options = commandLine.Options();
    commandLine.AddGameOptions();
    commandLine.AddOption("--seed", "N", "Seed all chance",
                          [&](const std::string& value) { return (options.seed = ParseSeed(value)).has_value(); });
    // The function returns whether the value could be read.
    commandLine.AddOption("--clock", "TIME",
                          "Start the wall clock here, such as 2026-01-01T10:00:00, instead of at the time of day",
                          [&](const std::string& value) { return (options.clock = ParseClock(value)).has_value(); });

    return commandLine.Run(argc, argv, [&] {
        // Frames run far faster than real time, so the wall clock follows them, or respawns and eggs would never
        // come due in a long run.
        if (!options.clock)
            options.clock = Engine::WallClock::NowTicks();
        Engine::Application::QuitOnSignals();
        Drive::Driver driver(options);
        return Drive::RunCommands(driver, std::cin, std::cout);
    });
}
