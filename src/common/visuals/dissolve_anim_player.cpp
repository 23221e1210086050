/*
 * Raises the material's cutoff as gameplay time passes, so the dissolve slows and halts with
 * TimeManager. OnEnable puts the clock and the cutoff back to 0, and Update rests once the
 * dissolve time is reached.
 */
#include "common/visuals/dissolve_anim_player.h"

#include "common/time/time_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/define_component.h"

namespace Tavrel::Common {

namespace {

constexpr std::string_view CUTOFF = "_Cutoff";

} // namespace

DEFINE_COMPONENT(DissolveAnimPlayer, _renderer, _waitTime, _dissolveTime)

void DissolveAnimPlayer::OnEnable() {
    if (!_renderer)
        return;
    _pastTime = 0;
    _renderer->GetMaterial().SetFloat(CUTOFF, 0);
}

void DissolveAnimPlayer::Update() {
    if (_pastTime >= _dissolveTime || !_renderer)
        return;
    _pastTime += TimeManager::deltaTime();
    if (_pastTime < _waitTime)
        return;
    // Without the clamp, a long last frame would push the cutoff past its end value. With a wait
    // of 0.5 and a dissolve time of 1, the cutoff is 0.25 at 0.75 s and ends at 0.5.
    _pastTime = std::min(_pastTime, _dissolveTime);
    _renderer->GetMaterial().SetFloat(CUTOFF, (_pastTime - _waitTime) / _dissolveTime);
}

void DissolveAnimPlayer::Validate() const {
    if (!_renderer || _dissolveTime <= _waitTime)
        ReportProblem("needs a renderer, and a dissolve time longer than its wait");
}

} // namespace Tavrel::Common
