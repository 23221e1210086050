/*
 * Start copies the image's UV rectangle, and Update shifts that copy and writes it back, so the
 * tiling size and the starting offset are kept.
 */
#include "ui_kit/effects/flowing_raw_image.h"

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/raw_image.h"

namespace Halvora::UI::Util {

DEFINE_COMPONENT(FlowingRawImage, _rawImage, _flowingSpeed_X, _flowingSpeed_Y)

void FlowingRawImage::Start() {
    if (_rawImage)
        _uvRect = _rawImage->UvRect();
}

void FlowingRawImage::Update() {
    if (!_rawImage)
        return;
    _uvRect.min += Vec2(_flowingSpeed_X, _flowingSpeed_Y) * Time::DeltaTime();
    _rawImage->SetUvRect(_uvRect);
}

} // namespace Halvora::UI::Util
