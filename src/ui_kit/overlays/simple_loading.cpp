/*
 * Each call that shows or hides first runs Init, which sees to the settings and the view, and then
 * hands the work to the view. The two visibility queries skip Init, so asking creates nothing. If
 * no view could be made, the next show or hide tries again.
 */
#include "ui_kit/overlays/simple_loading.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/objects/object_util.h"
#include "ui_kit/overlays/simple_loading_settings.h"
#include "ui_kit/overlays/simple_loading_view.h"

namespace Halvora::Util {

std::string SimpleLoading::SettingsPath() {
    return fmt::format("{}/{}", FOLDER_SETTINGS, FILE_SETTINGS);
}

bool SimpleLoading::IsVisibleFullOfScreen() {
    return _view && _view->IsVisibleFullOfScreen();
}

bool SimpleLoading::IsVisiblePartsOfScreen() {
    return _view && _view->IsVisiblePartsOfScreen();
}

// Without a view the callback runs inside this call, before it returns.
void SimpleLoading::ShowFullOfScreen(std::function<void()> doneCallback) {
    Init();
    if (_view)
        _view->ShowFullOfScreen(std::move(doneCallback));
    else if (doneCallback)
        doneCallback();
}

void SimpleLoading::HideFullOfScreen(std::function<void()> doneCallback) {
    Init();
    if (_view)
        _view->HideFullOfScreen(std::move(doneCallback));
    else if (doneCallback)
        doneCallback();
}

void SimpleLoading::ShowPartsOfScreen() {
    Init();
    if (_view)
        _view->ShowPartsOfScreen();
}

void SimpleLoading::HidePartsOfScreen() {
    Init();
    if (_view)
        _view->HidePartsOfScreen();
}

void SimpleLoading::Init() {
    InitSettings();
    InitView();
}

// Without a file the defaults serve silently; a file that cannot be read is worth a line.
void SimpleLoading::InitSettings() {
    // The result, loaded or default, is kept, so the file is looked for on the first call only.
    if (!_settings)
        _settings = Resources::TryLoad<SimpleLoadingSettings>(SettingsPath());
    if (_settings)
        return;
    if (Resources::Exists<SimpleLoadingSettings>(SettingsPath()))
        Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
    _settings = std::make_shared<SimpleLoadingSettings>();
}

void SimpleLoading::InitView() {
    if (_view)
        return;
    const auto* prefab = Templates::TryLoad<SimpleLoadingView>("SimpleLoadingView");
    if (!prefab)
        return Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
    // This is checked on the prefab, before anything is created from it, because the view's Init
    // uses the pictures and the canvas group without testing them.
    if (!prefab->IsComplete())
        return Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
    _view = ObjectUtil::Instantiate<SimpleLoadingView>(prefab, nullptr);
    KeepAcrossScenes(_view->GetGameObject());
    // InitSettings has run by now, so the view gets either the loaded settings or the defaults.
    _view->Init(_settings);
}

} // namespace Halvora::Util
