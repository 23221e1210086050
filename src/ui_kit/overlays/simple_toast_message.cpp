/*
 * Show and SetFont both run Init, which loads the settings, creates the view and passes the
 * settings on, and then forward to the view. Without a view they do nothing more.
 */
#include "ui_kit/overlays/simple_toast_message.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/objects/object_util.h"
#include "ui_kit/overlays/simple_toast_message_settings.h"
#include "ui_kit/overlays/simple_toast_message_view.h"

namespace Halvora::Util::STM {

void SimpleToastMessage::Show(std::string_view message, std::function<void()> doneCallback) {
    // An empty message returns before Init, so it does not create the view.
    if (message.empty())
        return;
    Init();
    if (_view)
        _view->Show(message, std::move(doneCallback));
}

void SimpleToastMessage::SetFont(const Asset<Font>& fontAsset, const Asset<TextMaterial>& fontMaterial) {
    // Init goes first so that the font from the settings cannot later overwrite the one given
    // here.
    Init();
    if (_view)
        _view->SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessage::Init() {
    // Loaded settings mark the work as done. While the file cannot be loaded, each call tries
    // again.
    if (_settings)
        return;
    _settings = Resources::TryLoad<SimpleToastMessageSettings>("Halvora/SimpleToastMessageSettings");
    if (!_settings)
        return Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
    _view = ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>("SimpleToastMessageView", nullptr);
    if (!_view)
        return Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
    KeepAcrossScenes(_view->GetGameObject());
    _view->Init(_settings->PositionOffset(), _settings->BgSprite(), _settings->BgColor(), _settings->FontAsset(),
                _settings->FontMaterial());
    _view->SetSortingOrder(_settings->SortingOrder());
}

} // namespace Halvora::Util::STM
