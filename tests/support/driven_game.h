#pragma once

#include "support/child_process.h"

#include <nlohmann/json.hpp>

namespace Testing {

// The path of one of our built programs.
std::string Program(const std::string& name);

// The whole game in a real tavrel-drive process. Two of them on one data folder, one after the other, are a restart.
class DrivenGame {
public:
    static constexpr const char* DEFAULT_CLOCK = "2026-01-01T10:00:00";

    // The seed is 1 and the clock DEFAULT_CLOCK unless the options name others.
    // The launcher is a command that runs the rest of its arguments under some restriction.
    explicit DrivenGame(const TemporaryFolder& dataFolder, const std::vector<std::string>& options = {},
                        const std::vector<std::string>& launcher = {});

    // Throws, with the game's log, when the answer is an error or none comes; that fails the test.
    nlohmann::json Do(const std::string& command);
    // The answer as it is; null when none comes.
    nlohmann::json Try(const std::string& command);

    std::string Log() const { return _process.ErrorOutput(); }
    // An orderly quit. Returns the exit status.
    int Quit() { return _process.Finish(); }

private:
    ChildProcess _process;
};

} // namespace Testing
