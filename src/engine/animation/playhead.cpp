/*
 * Keeps a clip's position as a fraction of its length, with an index into its sorted events.
 * Advance only moves the time and may leave a looping clip beyond 1; SendEvents has to follow, to
 * send what was passed, wrap the time and decide whether the clip has ended.
 */
#include "engine/animation/playhead.h"

#include "engine/animation/keyframe_clip.h"
#include "engine/scene/component.h"

namespace Engine {

float Playhead::Seconds(const KeyframeClip& clip, float length) const {
    return (clip.loop ? _time - std::floor(_time) : _time) * length;
}

void Playhead::Seek(const KeyframeClip& clip, float time) {
    _time = clip.loop ? Repeat(time, 1) : Clamp01(time);
    const auto next =
        _time < 1 ? std::ranges::lower_bound(clip.events, _time, {}, &ClipEvent::time) : clip.events.end();
    _nextEvent = static_cast<std::size_t>(next - clip.events.begin());
    _hasEnded = false;
    ++_seekCount;
}

void Playhead::Advance(const KeyframeClip& clip, float length, float seconds) {
    // A clip without length ends at once, or stands still if it loops.
    if (length > 0)
        _time += std::max(seconds, 0.0F) / length;
    else if (!clip.loop)
        _time = 1;
    if (!clip.loop)
        _time = std::min(_time, 1.0F);
}

bool Playhead::SendEvents(const KeyframeClip& clip, Component& player) {
    const unsigned seekCount = _seekCount;
    while (true) {
        while (_nextEvent < clip.events.size() && clip.events[_nextEvent].time <= _time) {
            // The index moves on before the call, so that a Seek by the handler is not
            // overwritten.
            clip.events[_nextEvent++].Send(player.GetGameObject());
            if (seekCount != _seekCount || !player.IsActiveAndEnabled())
                return false;
        }
        if (!clip.loop || _time < 1)
            break;
        // At 2.3 the rest of the events are sent, then those up to 0.3; the full round between is
        // not replayed.
        _time -= std::floor(_time);
        _nextEvent = 0;
    }
    _hasEnded = _time >= 1;
    return true;
}

} // namespace Engine
