/*
 * Checks a play's clip and finish time before touching its source, which may since have been
 * reused.
 */
#include "app/audio/audio_play_info.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

#include <limits>

namespace Halvora::Core::Audio {

AudioPlayInfo::AudioPlayInfo(AudioSource& source, float delay) : _clip(source.Clip()) {
    if (!_clip)
        return;
    _source = &source;
    // At time 10, a 2-second clip delayed by 0.5 finishes at 12.5.
    _finishAt =
        source.loop ? std::numeric_limits<float>::max() : static_cast<float>(Time::Now()) + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _source->Clip() == _clip && _source->IsPlaying() && _finishAt >= static_cast<float>(Time::Now());
}

void AudioPlayInfo::Stop() const {
    if (!IsPlaying())
        return;
    _source->Stop();
    // Makes other copies of this info report not playing.
    _source->SetClip(nullptr);
}

} // namespace Halvora::Core::Audio
