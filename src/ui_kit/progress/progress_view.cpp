/*
 * Passes text and background on to the view's widgets and skips those that are absent.
 */
#include "ui_kit/progress/progress_view.h"

#include "engine/scene/define_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quindle::Common::UI {

DEFINE_COMPONENT(ProgressView, RTF_Self, IMG_Bg, TMP_Text, _progressBar)

void ProgressView::SetText(std::string_view text) {
    if (TMP_Text)
        TMP_Text->SetText(text);
}

void ProgressView::SetBGSprite(const Asset<Sprite>& sprite) {
    if (IMG_Bg)
        IMG_Bg->SetSprite(sprite);
}

void ProgressView::Validate() const {
    // Only the bar is required, as the setters above do without a label or background.
    ReportMissingParts({"_progressBar"});
}

} // namespace Quindle::Common::UI
