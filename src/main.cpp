/*
 * Sets a window and speakers as launch options, then hands the command line a callback that builds
 * the runtime from those options, loads the first scene and runs it.
 */
#include "app/command_line.h"
#include "engine/platform/culture.h"

int main(int argc, char** argv) {
    using namespace Engine;

    Tavrel::CommandLine commandLine("tavrel", "Tavrel: gather, build, fight and catch monsters across five lands.");
    commandLine.AddGameOptions();
    commandLine.Options().window = true;
    commandLine.Options().sound = RuntimeOptions::Sound::Speakers;

    return commandLine.Run(argc, argv, [&] {
        Application::QuitOnSignals();
        Culture::AdoptDevice();
        Runtime runtime(commandLine.Options());
        runtime.LoadFirstScene();
        runtime.Run();
        return EXIT_SUCCESS;
    });
}
