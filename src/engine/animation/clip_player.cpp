/*
 * Moves a playhead through one clip and writes the sampled values to the properties that the clip
 * names. Play rewinds and lists the player with Animation; Advance then moves the time, shows the
 * values and sends the events, in that order. Being listed is what counts as playing.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation.h"
#include "engine/animation/keyframe_clip.h"
#include "engine/scene/define_component.h"

namespace Engine {

DEFINE_COMPONENT(ClipPlayer, _clip, _autoPlay, _speed, Play, Stop)

void ClipPlayer::Play() {
    if (!_clip)
        return ReportProblem("has no clip");
    if (!IsActiveAndEnabled())
        return;
    _playhead.Seek(*_clip, 0);
    Animation::Players().Add(*this, _slot);
}

void ClipPlayer::Stop() {
    _playhead.Cancel();
    Animation::Players().Remove(_slot);
}

void ClipPlayer::OnEnable() {
    if (_autoPlay)
        Play();
}

void ClipPlayer::Validate() const {
    if (!_clip)
        return ReportProblem("has no clip");
    _clip->Validate(*this);
}

void ClipPlayer::Advance(float deltaTime) {
    _playhead.Advance(*_clip, _clip->length, deltaTime * _speed);
    Show();
    // False from SendEvents means that a handler restarted or stopped the player, and a fresh run
    // must not be stopped for the old one's end.
    if (IsPlaying() && _playhead.SendEvents(*_clip, *this) && _playhead.HasEnded())
        Stop();
}

void ClipPlayer::Show() {
    if (!_properties)
        _properties = AnimatedProperty::FindAll(*this, *_clip);
    const float seconds = _playhead.Seconds(*_clip, _clip->length);
    for (const AnimatedProperty& property : *_properties)
        property.Apply(seconds);
}

} // namespace Engine
