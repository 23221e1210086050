/*
 * Wraps a CLI11 parser whose callbacks write straight into the runtime options. Options have to be
 * added before Run, which parses the arguments, calls the program, and turns a parse or startup
 * error into an exit status.
 */
#include "app/command_line.h"

#include "engine/platform/startup_error.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include <sstream>

namespace Tavrel {
namespace {

constexpr const char* PRODUCT_NAME = "Tavrel";
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

// Takes "540x960" but refuses "540X960" and "540x960px", since the stream must be at its end after
// the second number. Both sides must lie within 64 to 8192.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size;
    char separator = 0;
    if (!(stream >> size.x >> separator >> size.y) || separator != 'x' || !stream.eof())
        return std::nullopt;
    if (std::min(size.x, size.y) < MIN_SIDE || std::max(size.x, size.y) > MAX_SIDE)
        return std::nullopt;
    return size;
}

// The callback keeps a reference, so the folder must still exist when Run parses; here it is a
// member of the same CommandLine.
auto FolderInto(std::filesystem::path& folder) {
    return [&folder](const std::string& value) {
        folder = value;
        return !value.empty();
    };
}

} // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : _parser(std::make_unique<CLI::App>(std::move(description), std::move(program))) {
    _options.application.productName = PRODUCT_NAME;
    _parser->set_version_flag("--version", fmt::format("{} {}", PRODUCT_NAME, Engine::Application::BuildVersion()));
}

// Defined here, where CLI::App is a complete type, because the unique_ptr has to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddAssetsOption() {
    AddOption("--assets-dir", "DIR", "Load the assets from here", FolderInto(_options.assetsFolder));
}

void CommandLine::AddGameOptions() {
    AddOption("--data-dir", "DIR", "Keep saves and preferences here", FolderInto(_options.application.dataFolder));
    AddAssetsOption();
    AddOption("--size", "WxH", "Screen size in pixels, such as 540x960", [this](const std::string& value) {
        _options.size = ParseSize(value);
        return _options.size.has_value();
    });
    _parser->add_flag("--dev", _options.application.development, "Use the development build settings");
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            std::function<bool(const std::string& value)> accept) {
    // A false from accept makes the parser throw a ConversionError, which Run catches as a
    // ParseError.
    const auto acceptLast = [accept = std::move(accept)](const CLI::results_t& values) {
        return accept(values.back());
    };
    _parser->add_option(name, CLI::callback_t(acceptLast), help)->type_name(valueName);
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& program) {
    try {
        _parser->parse(argc, argv);
        return program();
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive here too, as CLI11 throws for them; exit prints their text
        // and returns 0, and gives a bad argument a nonzero status.
        return _parser->exit(error);
    } catch (const Engine::StartupError& error) {
        fmt::print(stderr, "{}: {}\n", _parser->get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Tavrel
