#pragma once

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "foundation/namespaces.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Halvora::Core::Audio {

// The receipt for one play. Sources are reused, so it remembers the clip and the finish time to tell its own play from
// a later one. An empty info means that nothing was played.
class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    // Empty when the source holds no clip.
    AudioPlayInfo(AudioSource& source, float delay);

    AudioSource* Source() const { return _source; }
    bool IsPlaying() const;
    void Stop() const;

private:
    Ref<AudioSource> _source;
    Asset<AudioClip> _clip;
    float _finishAt = 0;
};

} // namespace Halvora::Core::Audio
