/*
 * Runs all checks on the chosen assets folder and exits with success only when RunAll returns 0.
 */
#include "app/command_line.h"
#include "check/checks.h"
#include "engine/core/resources.h"

int main(int argc, char** argv) {
    Tavrel::CommandLine commandLine("tavrel-check", "Loads all of Tavrel's data and reports each broken reference.");
    commandLine.AddAssetsOption();

    return commandLine.Run(argc, argv, [&] {
        // Must come before RunAll, since the checks find their files through Resources.
        Engine::Resources::AddRoot(Engine::Application::FindAssetsFolder(commandLine.Options().assetsFolder));
        return Check::RunAll() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
