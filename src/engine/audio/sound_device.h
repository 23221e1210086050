#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// How a sound fades with distance. Custom has no curve to follow and fades as Linear does.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };
BOOST_DESCRIBE_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

// Decoded audio, channels interleaved.
struct SoundSamples {
    std::vector<std::int16_t> values;
    int channels = 1;
    int rate = 0;
};

// How one voice sounds. Position and velocity are in the listener's space.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    // 0 is the most important, 256 the least.
    int priority = 128;
    float spatialBlend = 0;
    float spread = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
};

// The mixer and its fixed set of voices. It only makes sound: what counts as playing is AudioSource's business, so
// the game behaves the same without a device.
class SoundDevice {
public:
    enum class Kind { Speakers, Loopback };

    // Names one play. It goes stale, harmlessly, when the voice is taken for another.
    using VoiceId = std::uint64_t;
    static constexpr VoiceId NO_VOICE = 0;
    static constexpr int LOOPBACK_RATE = 44100;

    // Null when there is no such device.
    static std::unique_ptr<SoundDevice> Open(Kind kind);
    ~SoundDevice();

    // The open device, or null in a silent run.
    static SoundDevice* Current();

    // With every voice busy the least important gives way, unless the new one matters less still.
    VoiceId Start(const std::shared_ptr<const SoundSamples>& samples, const VoiceSettings& settings);
    void Adjust(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);
    void SetPaused(bool paused);

    // Mixes the next stereo frames of a loopback device.
    void Render(std::span<std::int16_t> interleaved);

private:
    struct State;

    explicit SoundDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace Engine
