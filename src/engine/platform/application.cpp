/*
 * Holds what the program has told the engine about itself and answers questions about the process
 * and the machine. Configure fills in the blanks and stores the result, which the accessors hand
 * out by reference, so it has to run before them. Quit and the signal handler raise one shared
 * flag; nothing here ends the process, and the code that runs the frames has to poll
 * IsQuitRequested.
 */
#include "engine/platform/application.h"

#include "engine/core/log.h"
#include "engine/platform/startup_error.h"

#include <atomic>
#include <csignal>
#include <memory>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

namespace Engine {
namespace {

ApplicationInfo applicationInfo;
int targetFrameRate = 0;
// Atomic because a signal handler writes it, possibly in the middle of other code.
std::atomic<bool> quitRequested = false;

std::filesystem::path UserDataFolder(const std::string& productName) {
    // SDL allocates the string, so SDL_free must release it. The path ends in a separator, which
    // parent_path removes: "/data/Game/" becomes "/data/Game". On failure the result is an empty
    // path.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", productName.c_str()), SDL_free);
    return folder ? std::filesystem::path(folder.get()).parent_path() : std::filesystem::path();
}

utsname SystemNames() {
    // Zeroed first, so the names are empty strings if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

void Application::Configure(ApplicationInfo info) {
    if (info.version.empty())
        info.version = BuildVersion();
    if (info.dataFolder.empty())
        info.dataFolder = UserDataFolder(info.productName);
    // Moved last, since the default data folder is derived from info.productName. Clearing the
    // flag afterwards drops any quit asked for before this call.
    applicationInfo = std::move(info);
    quitRequested = false;
}

const std::string& Application::ProductName() {
    return applicationInfo.productName;
}
const std::string& Application::Version() {
    return applicationInfo.version;
}
bool Application::IsDevelopment() {
    return applicationInfo.development;
}
const std::filesystem::path& Application::DataFolder() {
    return applicationInfo.dataFolder;
}
RuntimePlatform Application::Platform() {
    return RuntimePlatform::Desktop;
}

std::string Application::BuildVersion() {
    return TAVREL_VERSION;
}

std::filesystem::path Application::FindAssetsFolder(const std::filesystem::path& chosen) {
    namespace fs = std::filesystem;
    // Passing an error code keeps is_directory from throwing; a folder that cannot be examined
    // counts as absent.
    std::error_code ignored;
    if (!chosen.empty()) {
        // A wrong choice is an error and does not fall back to the search.
        if (!fs::is_directory(chosen, ignored))
            throw StartupError(fmt::format("there is no assets folder '{}'", chosen.string()));
        return chosen;
    }
    const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
    // From "/opt/game/bin/" this tries the assets folder in bin, then in game, then in opt. It
    // stops at the root, which has no relative path, and does not start at all when SDL gives no
    // program folder.
    for (fs::path folder = programFolder ? programFolder.get() : ""; folder.has_relative_path();
         folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", ignored))
            return folder / "assets";
    }
    throw StartupError("there is no assets folder beside or above the program");
}

std::string Application::DeviceName() {
    return SystemNames().nodename;
}
std::string Application::DeviceModel() {
    return SystemNames().machine;
}

std::string Application::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

void Application::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

void Application::Quit() {
    quitRequested = true;
}
bool Application::IsQuitRequested() {
    return quitRequested;
}

void Application::QuitOnSignals() {
    // Zeroed flags leave out SA_RESTART, which is why a blocking read returns early on these
    // signals.
    struct sigaction action{};
    // A handler may do very little safely, so it just sets the flag.
    action.sa_handler = [](int) { quitRequested = true; };
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);
}

} // namespace Engine
