/*
 * Passes a progress share through a static event to the bars, so the caller of SetProgress needs
 * no reference to any of them.
 */
#include "common/visuals/debug_progress_view.h"

#include "common/extensions/number_text.h"
#include "engine/scene/define_component.h"
#include "ui_kit/progress/progress_view.h"

namespace Tavrel::Common {

DEFINE_COMPONENT(DebugProgressView, _progressView)

void DebugProgressView::SetProgress(float progress) {
    // Stored before the event, so a listener that reads Progress() gets the new share.
    _progress = progress;
    OnChangeProgress.Raise(progress);
}

void DebugProgressView::UpdateProgress(float progress) {
    if (!_progressView)
        return;
    _progressView->SetProgress(progress);
    // A share of 0.256 reads 25.6%.
    _progressView->SetText(Exrensions::SetFormat(progress * 100, TextFormatType::Number_F1) + "%");
}

void DebugProgressView::Validate() const {
    if (!_progressView)
        ReportProblem("has no bar");
}

} // namespace Tavrel::Common
