/*
 * Derives the window from the object's current rectangle at each call, so it follows changes of
 * size.
 */
#include "engine/ui/rect_mask.h"

#include "engine/scene/define_component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

DEFINE_COMPONENT(RectMask, _padding)

Rect RectMask::Window() const {
    return Inset(RectTransform::Of(GetGameObject()).LocalRect(), _padding);
}

} // namespace Engine
