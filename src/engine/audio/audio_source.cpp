/*
 * Starts, times and stops the sound of a source. PlayDelayed lists the source in playingSources
 * and starts a voice at once or after AdvanceAll has counted down the delay. From then on each
 * step sends fresh settings to the device and moves _secondsPlayed on by its own clock, and that
 * clock, not the voice, ends a clip.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/define_component.h"

namespace Engine {
namespace {

// The mixer cannot play backwards or stand still.
constexpr float MIN_PITCH = 0.01F;

ActiveList<AudioSource> playingSources;

} // namespace

DEFINE_COMPONENT(AudioSource, _clip, volume, pitch, loop, mute, playOnAwake, priority, spatialBlend, dopplerLevel,
                 spread, rolloffMode, minDistance, maxDistance, Play, Stop)

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip != _clip)
        Stop();
    _clip = std::move(clip);
}

void AudioSource::PlayDelayed(float seconds) {
    // Add ignores a source that is already listed, so a replay has to leave the list first.
    Stop();
    if (!_clip || !IsActiveAndEnabled())
        return;
    playingSources.Add(*this, _playingSlot);
    _secondsPlayed = 0;
    _delayLeft = seconds;
    if (_delayLeft <= 0)
        StartVoice();
}

void AudioSource::Stop() {
    playingSources.Remove(_playingSlot);
    if (SoundDevice* device = SoundDevice::Current())
        device->Stop(_voice);
    _voice = SoundDevice::NO_VOICE;
}

void AudioSource::AdvanceAll(float seconds) {
    playingSources.ForEach([seconds](AudioSource& source) { source.Advance(seconds); });
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::Validate() const {
    if (playOnAwake && !_clip)
        ReportProblem("plays on awake but has no _clip");
}

void AudioSource::Advance(float seconds) {
    if (_delayLeft > 0) {
        _delayLeft -= seconds;
        if (_delayLeft <= 0)
            StartVoice();
        // The step that ends the delay only starts the voice; the clip's clock runs from the next
        // step.
        return;
    }
    if (SoundDevice* device = SoundDevice::Current())
        device->Adjust(_voice, Settings(seconds));

    // At pitch 2 a clip of 3 seconds is used up in 1.5. The floor is the one in Settings, so clock
    // and voice keep the same pace.
    _secondsPlayed += seconds * std::max(pitch, MIN_PITCH);
    if (loop) {
        _secondsPlayed = Repeat(_secondsPlayed, _clip->Length());
    } else if (_secondsPlayed >= _clip->Length()) {
        // The voice is left to run out: the device is a little behind, and stopping it would cut off the tail.
        playingSources.Remove(_playingSlot);
        // With the id forgotten, a later Stop no longer reaches the voice that is running out.
        _voice = SoundDevice::NO_VOICE;
    }
}

void AudioSource::StartVoice() {
    if (SoundDevice* device = SoundDevice::Current(); device && _clip->LoadAudioData())
        _voice = device->Start(_clip->Samples(), Settings(0));
}

VoiceSettings AudioSource::Settings(float secondsSinceLast) {
    const Vec3 position = AudioListener::ToListenerSpace(GetTransform().Position());
    // Each call replaces _heardAt, so the call from StartVoice sets the point from which the next
    // velocity is measured. A move of 2 in 0.5 seconds gives 4 at a dopplerLevel of 1.
    const Vec3 moved = position - std::exchange(_heardAt, position);
    return {.volume = mute ? 0 : Clamp01(volume),
            .pitch = std::max(pitch, MIN_PITCH),
            .loop = loop,
            .priority = priority,
            .spatialBlend = Clamp01(spatialBlend),
            .spread = spread,
            .rolloffMode = rolloffMode,
            .minDistance = minDistance,
            .maxDistance = maxDistance,
            .position = position,
            .velocity = secondsSinceLast > 0 ? moved * dopplerLevel / secondsSinceLast : VEC_ZERO};
}

} // namespace Engine
