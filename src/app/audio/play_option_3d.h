#pragma once

#include "engine/audio/sound_device.h"
#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Engine {
class AudioSource;
}

namespace Halvora::Core::Audio {

// Where an effect sounds from and how it carries. All zeros, Empty, stands for a flat sound.
struct PlayOption3D {
    Vec3 WorldPosition = VEC_ZERO;
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    int Spread = 0;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;

    static const PlayOption3D Empty;

    static PlayOption3D GenerateDefaultOption();
    // False when there is no source.
    bool ApplyOption(AudioSource* source) const;

    // Takes positions a hair apart as equal; Equals does not.
    bool operator==(const PlayOption3D& other) const;
    bool Equals(const PlayOption3D& other) const;
    std::size_t GetHashCode() const;
};

} // namespace Halvora::Core::Audio
