#pragma once

#include <filesystem>
#include <string>

namespace Engine {

enum class RuntimePlatform { Desktop, Android, IOS };

// What a program tells the engine about itself.
struct ApplicationInfo {
    std::string productName;
    // Empty means the version of the build.
    std::string version;
    // Selects the development build settings.
    bool development = false;
    // Where saves, preferences and the journal are kept. Empty means the user's own folder for the product.
    std::filesystem::path dataFolder;
};

// The running program: who it is, where it keeps its files, how fast it wants frames and whether it should end.
class Application {
public:
    static void Configure(ApplicationInfo info);

    static const std::string& ProductName();
    static const std::string& Version();
    static std::string BuildVersion();
    static bool IsDevelopment();
    static const std::filesystem::path& DataFolder();
    static RuntimePlatform Platform();
    // `chosen`, or when that is empty the nearest folder "assets" beside or above the program. Throws StartupError.
    static std::filesystem::path FindAssetsFolder(const std::filesystem::path& chosen);

    static std::string DeviceName();
    static std::string DeviceModel();
    static std::string OperatingSystem();

    // Zero or less leaves the pace to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Hands the address to the user's browser.
    static void OpenUrl(const std::string& url);

    // Asks for an orderly end once the current frame is over.
    static void Quit();
    static bool IsQuitRequested();
    // Makes SIGINT, SIGTERM and SIGHUP ask for an orderly end. They also interrupt a blocking read.
    static void QuitOnSignals();
};

} // namespace Engine
