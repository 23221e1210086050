/*
 * Builds the command line for the driver program, then talks to it in turns: one command line out,
 * one line of JSON back. Do is Try with a check on the answer.
 */
#include "support/driven_game.h"

#include "support/paths.h"

#include <algorithm>

namespace Testing {
namespace {

std::vector<std::string> DriveCommand(const TemporaryFolder& dataFolder, const std::vector<std::string>& options,
                                      std::vector<std::string> command) {
    // What is already in the command is the launcher, so it comes first and receives the program
    // as its arguments.
    command.insert(command.end(), {Program("tavrel-drive"), "--data-dir", dataFolder.Path()});
    command.insert(command.end(), options.begin(), options.end());
    for (const auto& [option, value] : {std::pair("--seed", "1"), std::pair("--clock", DrivenGame::DEFAULT_CLOCK)}) {
        // An option counts as given only when it is an element of its own, with its value in the
        // next one.
        if (std::ranges::find(options, option) == options.end())
            command.insert(command.end(), {option, value});
    }
    return command;
}

} // namespace

std::string Program(const std::string& name) {
    return BinaryFolder() + "/" + name;
}

DrivenGame::DrivenGame(const TemporaryFolder& dataFolder, const std::vector<std::string>& options,
                       const std::vector<std::string>& launcher)
    : _process(DriveCommand(dataFolder, options, launcher)) {}

nlohmann::json DrivenGame::Do(const std::string& command) {
    nlohmann::json answer = Try(command);
    if (!answer.is_object() || answer.contains("error"))
        throw std::runtime_error("'" + command + "' answered " + answer.dump() + "\n" + Log());
    return answer;
}

nlohmann::json DrivenGame::Try(const std::string& command) {
    _process.WriteLine(command);
    // A closed output becomes JSON null, which is no object, so Do throws on it.
    return nlohmann::json::parse(_process.ReadLine().value_or("null"));
}

} // namespace Testing
