/*
 * Shows the update popup and hands its answer back to the caller. ShowPopup gets the view through
 * TryLoadView, which creates it from the template named in the settings and keeps it in _view for
 * later calls. _isVisiblePopup is set before the view is shown and cleared by the answer or by
 * HidePopup.
 */
#include "app/update_notice/update_notify_helper.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/templates.h"

namespace Halvora::Core {

namespace {

// Each test relies on the one before it; the first to fail logs its own reason, and the result is
// then null.
const GameObject* LoadTemplate() {
    const Asset<UpdateNotifySettings> settings = UpdateNotifySettings::Load();
    if (!settings)
        Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
    else if (const std::string& path = settings->ViewPrefabPath(); path.empty())
        Log::Error("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
    else if (!Templates::Exists(path))
        Log::Error("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : {}", path);
    else if (const GameObject* original = Templates::TryLoad(path))
        return original;
    else
        Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : {}", path);
    return nullptr;
}

} // namespace

Asset<UpdateNotifySettings> UpdateNotifySettings::Load() {
    return Resources::TryLoad<UpdateNotifySettings>(SettingsPath);
}

void UpdateNotifyHelper::ShowPopup(Callback onHideCallback) {
    if (_isVisiblePopup || !TryLoadView()) {
        if (onHideCallback)
            onHideCallback(EResult::NotNow);
        return;
    }
    // First, for a view that answers at once.
    _isVisiblePopup = true;
    _view->Show([onHideCallback = std::move(onHideCallback)](EResult result) mutable {
        // The callback is taken out before it is called, so a second answer from the view reaches
        // nobody.
        if (const Callback answer = std::exchange(onHideCallback, nullptr))
            answer(result);
        // Cleared after the answer, so a ShowPopup call made from inside the callback still gets
        // NotNow.
        _isVisiblePopup = false;
    });
}

void UpdateNotifyHelper::HidePopup() {
    if (std::exchange(_isVisiblePopup, false) && _view)
        _view->Hide();
}

bool UpdateNotifyHelper::TryLoadView() {
    if (_view)
        return true;
    const GameObject* original = LoadTemplate();
    if (!original)
        return false;
    GameObject& object = Instantiate(*original);
    _view = object.GetComponent<IUpdateNotifyPopupView>();
    if (!_view) {
        Log::Error("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : {}",
                   UpdateNotifySettings::Load()->ViewPrefabPath());
        return false;
    }
    KeepAcrossScenes(object);
    return true;
}

} // namespace Halvora::Core
