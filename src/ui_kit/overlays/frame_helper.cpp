/*
 * Init stores the averaging choice and creates the object whose FrameMeter does the measuring,
 * while Clear restarts the current rate and the two extremes.
 */
#include "ui_kit/overlays/frame_helper.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "ui_kit/overlays/frame_meter.h"

namespace Halvora::Util {

namespace {

constexpr float MIN_FPS_AFTER_CLEAR = 300;

} // namespace

void FrameHelper::Init(bool useAvg, int avgCount) {
    _useAvg = useAvg;
    _avgCount = avgCount;
    // With a meter in place, a later call only changes the two settings above.
    if (_comp)
        return;
    const GameObject* original = Templates::TryLoad("Halvora/FrameHelper");
    if (!original)
        return Log::Error("[FrameHelper.Init] 프레임 헬퍼 오브젝트를 생성하지 못했습니다.");
    GameObject& object = Instantiate(*original);
    object.SetName("[FrameHelper]");
    KeepAcrossScenes(object);
    _comp = object.GetComponent<FrameMeter>();
    if (!_comp)
        Log::Error("[FrameHelper.Init] 프레임 헬퍼 컴포넌트를 생성하지 못했습니다.");
}

void FrameHelper::Clear() {
    FPS = 0;
    MaxFPS = 0;
    // Frames faster than this leave the lowest rate alone: after Clear, 400 keeps it at 300.
    MinFPS = MIN_FPS_AFTER_CLEAR;
}

} // namespace Halvora::Util
