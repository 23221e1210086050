#pragma once

#include "engine/audio/sound_device.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioClip;

// Plays one clip at a time, flat or from where its object stands. Whether it is playing follows from the unscaled frame
// clock alone, so it answers the same with or without a sound device. Changed settings are heard from the next frame.
class AudioSource : public Component {
    DECLARE_COMPONENT(AudioSource, Component)

public:
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // Plays whenever it is enabled.
    bool playOnAwake = false;
    // 0 is the most important, 256 the least.
    int priority = 128;
    // 0 is flat, 1 fully placed.
    float spatialBlend = 0;
    float dopplerLevel = 1;
    // Degrees.
    float spread = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    const Asset<AudioClip>& Clip() const { return _clip; }
    // Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> clip);

    // These start from the beginning. Nothing happens without a clip, or while the source is disabled or inactive.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    // Also true while it waits out a delay.
    bool IsPlaying() const { return _playingSlot.IsListed(); }

    // The audio step of a frame.
    static void AdvanceAll(float seconds);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Validate() const override;

private:
    void Advance(float seconds);
    void StartVoice();
    VoiceSettings Settings(float secondsSinceLast);

    Asset<AudioClip> _clip;
    ListSlot _playingSlot;
    SoundDevice::VoiceId _voice = SoundDevice::NO_VOICE;
    float _delayLeft = 0;
    float _secondsPlayed = 0;
    Vec3 _heardAt;
};

} // namespace Engine
