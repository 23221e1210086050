#pragma once

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "foundation/namespaces.h"

#include <functional>
#include <string>

namespace Halvora::Util {

class SimpleLoadingSettings;
class SimpleLoadingView;

// Something to look at while waiting: a curtain that fades over the whole screen, or a spinner. The first use creates
// the view, which survives scene loads. Every callback is called, even when there is no view.
class SimpleLoading {
public:
    static constexpr const char* FOLDER_SETTINGS = "Halvora";
    static constexpr const char* FILE_SETTINGS = "SimpleLoadingSettings";

    static std::string SettingsPath();
    static bool IsVisibleFullOfScreen();
    static bool IsVisiblePartsOfScreen();

    static void ShowFullOfScreen(std::function<void()> doneCallback = {});
    static void HideFullOfScreen(std::function<void()> doneCallback = {});
    static void ShowPartsOfScreen();
    static void HidePartsOfScreen();

private:
    static void Init();
    static void InitSettings();
    static void InitView();

    static inline Asset<SimpleLoadingSettings> _settings;
    static inline Ref<SimpleLoadingView> _view;
};

} // namespace Halvora::Util
