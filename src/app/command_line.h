#pragma once

#include "engine/runtime.h"

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace Tavrel {

// What the game and its tools share at the top of main: their options, --help and --version, and one clear line when
// the program cannot start.
class CommandLine {
public:
    CommandLine(std::string program, std::string description);
    ~CommandLine();

    void AddAssetsOption();
    // --data-dir, --assets-dir, --size and --dev.
    void AddGameOptions();
    // `accept` returns false for a value that it cannot use.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   std::function<bool(const std::string& value)> accept);

    Engine::RuntimeOptions& Options() { return _options; }

    // Reads the arguments and, unless they end the matter, runs the program. Returns the exit status.
    int Run(int argc, const char* const* argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> _parser;
    Engine::RuntimeOptions _options;
};

} // namespace Tavrel
