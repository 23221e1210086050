/*
 * Sets the chosen axes of the rectangle from the preferred size, and does nothing where no
 * component offers one.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/scene/define_component.h"
#include "engine/ui/layout/preferred_size.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

DEFINE_COMPONENT(ContentSizeFitter, _horizontal, _vertical)

void ContentSizeFitter::Fit() {
    auto* contents = GetComponent<IPreferredSize>();
    if (!contents)
        return;
    RectTransform& rect = RectTransform::Of(GetGameObject());
    if (_horizontal)
        rect.SetSize({contents->PreferredWidth(), rect.Height()});
    // The height is asked for after the width is set, because it may depend on it, as in wrapped
    // text.
    if (_vertical)
        rect.SetSize({rect.Width(), contents->PreferredHeight()});
}

void ContentSizeFitter::Validate() const {
    if (!GetComponent<IPreferredSize>())
        ReportProblem("there is no text or layout group to fit");
}

} // namespace Engine
