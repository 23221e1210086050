/*
 * Passes text and background changes on to the widgets of an older bar's view. SetText and SetBG
 * skip a missing widget without a word, and the getters then answer an empty string or null.
 */
#include "ui_kit/progress/legacy_progress_view.h"

#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quindle::Common::Legacy {

DEFINE_COMPONENT_NAMED(ProgressView, "LegacyProgressView", _rtfSelf, _imgBg, _tmpText, _progressBar)

std::string ProgressView::GetText() const {
    return _tmpText ? _tmpText->GetText() : std::string();
}

void ProgressView::SetText(std::string_view text) {
    if (_tmpText)
        _tmpText->SetText(text);
}

// Unlike SetText, this reports a missing label, since the caller counts on having one.
void ProgressView::SetTextActive(bool isActive) {
    if (!_tmpText)
        return ReportProblem("it has no label to show or hide");
    _tmpText->SetObjectActive(isActive);
}

Asset<Sprite> ProgressView::BG() const {
    return _imgBg ? _imgBg->GetSprite() : nullptr;
}

void ProgressView::SetBG(const Asset<Sprite>& sprite) {
    if (_imgBg)
        _imgBg->SetSprite(sprite);
}

// The bar is the one part asked for here; label and background may be absent.
void ProgressView::Validate() const {
    if (!_progressBar)
        ReportProblem("_progressBar is not set");
}

} // namespace Quindle::Common::Legacy
