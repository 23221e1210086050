/*
 * Mixes sounds through OpenAL with a fixed set of voices. Open makes the device, the context and
 * the sources up front; Start claims a voice, attaches the buffer for its samples, applies the
 * settings, plays it and hands back a new id. Adjust and Stop look the voice up by that id and do
 * nothing once it has gone to another sound. Voices that play the same samples share a buffer,
 * which is freed when a later upload finds its samples gone.
 */
#include "engine/audio/sound_device.h"

#include <algorithm>
#include <array>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <unistd.h>

namespace Engine {
namespace {

constexpr std::size_t VOICE_COUNT = 96;

// Not owned. The constructor sets it and the destructor clears it.
SoundDevice* currentDevice = nullptr;

// The system's sound libraries print pages of complaints while they look for a card that is not there.
class MutedStandardError {
public:
    // Descriptor 2 belongs to the whole process, so everything written to standard error is lost
    // while this object lives. Keep its scope small.
    MutedStandardError() : _original(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~MutedStandardError() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }
    // A copy would restore and close the same descriptor a second time.
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int _original;
};

struct Voice {
    ALuint source = 0;
    SoundDevice::VoiceId id = SoundDevice::NO_VOICE;
    int priority = 0;

    bool IsBusy() const {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    // The stop comes first because OpenAL refuses to change the buffer of a playing source.
    // Detaching matters too: a buffer that is still attached cannot be deleted.
    void Silence() const {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }

    void Apply(const VoiceSettings& settings) {
        priority = settings.priority;
        alSourcef(source, AL_GAIN, settings.volume);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);

        // The mixer is right-handed. A flat sound sits on the listener.
        const glm::vec3 toMixer = settings.spatialBlend > 0 ? glm::vec3(1, 1, -1) : glm::vec3(0);
        const glm::vec3 position = settings.position * toMixer;
        // Flat sounds get zero here as well, and a half-placed one gets half the Doppler shift.
        const glm::vec3 velocity = settings.velocity * toMixer * settings.spatialBlend;
        alSource3f(source, AL_POSITION, position.x, position.y, position.z);
        alSource3f(source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
        // The radius grows with distance so that the sound keeps the same apparent width. At a
        // spread of 120 the sine is that of 30 degrees, which makes the radius half the distance.
        alSourcef(source, AL_SOURCE_RADIUS, glm::length(position) * std::sin(glm::radians(settings.spread) / 4));

        const bool logarithmic = settings.rolloffMode == AudioRolloffMode::Logarithmic;
        alSourcei(source, AL_DISTANCE_MODEL, logarithmic ? AL_INVERSE_DISTANCE_CLAMPED : AL_LINEAR_DISTANCE_CLAMPED);
        // A factor of 0 turns fading off, so a flat sound keeps its volume whatever the distances
        // say.
        alSourcef(source, AL_ROLLOFF_FACTOR, settings.spatialBlend);
        alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
        alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
    }
};

struct Buffer {
    // Weak, so that the buffer does not keep an unloaded clip's samples in memory.
    std::weak_ptr<const SoundSamples> samples;
    ALuint name = 0;
};

} // namespace

struct SoundDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<Voice, VOICE_COUNT> voices;
    std::vector<Buffer> buffers;
    VoiceId lastId = NO_VOICE;

    // Sources go before the buffers attached to them, the context is released before it is
    // destroyed, and the device closes last. After a failed Open there may be a device without a
    // context, or neither.
    ~State() {
        if (context) {
            for (const Voice& voice : voices)
                alDeleteSources(1, &voice.source);
            for (const Buffer& buffer : buffers)
                alDeleteBuffers(1, &buffer.name);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    Voice* Find(VoiceId id) {
        const auto found = std::ranges::find(voices, id, &Voice::id);
        return id != NO_VOICE && found != voices.end() ? &*found : nullptr;
    }

    // Prefers an idle voice. With all of them busy and the weakest at 200, a sound of 128 takes it
    // over and one of 250 gets null; on a tie the newcomer wins.
    Voice* Claim(int priority) {
        if (const auto idle = std::ranges::find_if_not(voices, &Voice::IsBusy); idle != voices.end())
            return &*idle;
        Voice& weakest = *std::ranges::max_element(voices, {}, &Voice::priority);
        return weakest.priority >= priority ? &weakest : nullptr;
    }

    void DropUnloadedBuffers() {
        std::erase_if(buffers, [this](const Buffer& buffer) {
            if (!buffer.samples.expired())
                return false;
            // Voices may still hold the buffer, playing or finished, and it must be detached from
            // each before it can be deleted.
            for (const Voice& voice : voices) {
                ALint attached = 0;
                alGetSourcei(voice.source, AL_BUFFER, &attached);
                if (static_cast<ALuint>(attached) == buffer.name)
                    voice.Silence();
            }
            alDeleteBuffers(1, &buffer.name);
            return true;
        });
    }

    ALuint BufferFor(const std::shared_ptr<const SoundSamples>& samples) {
        for (const Buffer& buffer : buffers) {
            // An expired entry locks to null, so new samples that land at a freed address never
            // match an old buffer.
            if (buffer.samples.lock() == samples)
                return buffer.name;
        }
        DropUnloadedBuffers();
        Buffer& buffer = buffers.emplace_back(Buffer{samples});
        alGenBuffers(1, &buffer.name);
        // OpenAL copies the values here, so the buffer does not depend on the samples afterwards.
        alBufferData(buffer.name, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples->values.data(), static_cast<ALsizei>(std::span(samples->values).size_bytes()),
                     samples->rate);
        return buffer.name;
    }
};

std::unique_ptr<SoundDevice> SoundDevice::Open(Kind kind) {
    // Pairs of attribute and value, ended by 0. Render relies on this format: 16-bit stereo.
    constexpr ALCint LOOPBACK_FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_SHORT_SOFT,
                                          ALC_FREQUENCY,
                                          LOOPBACK_RATE,
                                          0};
    const bool loopback = kind == Kind::Loopback;
    auto state = std::make_unique<State>();
    {
        const MutedStandardError quiet;
        state->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (state->device)
            state->context = alcCreateContext(state->device, loopback ? LOOPBACK_FORMAT : nullptr);
    }
    if (!state->context)
        return nullptr;

    // The al calls below act on the current context, so this has to come first.
    alcMakeContextCurrent(state->context);
    // Without this OpenAL ignores the distance model that Apply sets on each source.
    alEnable(AL_SOURCE_DISTANCE_MODEL);
    for (Voice& voice : state->voices)
        alGenSources(1, &voice.source);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

SoundDevice::SoundDevice(std::unique_ptr<State> state) : _state(std::move(state)) {
    currentDevice = this;
}

// Runs before _state is destroyed, so Current is already null when the voices go.
SoundDevice::~SoundDevice() {
    currentDevice = nullptr;
}

SoundDevice* SoundDevice::Current() {
    return currentDevice;
}

SoundDevice::VoiceId SoundDevice::Start(const std::shared_ptr<const SoundSamples>& samples,
                                        const VoiceSettings& settings) {
    Voice* voice = _state->Claim(settings.priority);
    if (!voice)
        return NO_VOICE;
    // The voice may still be playing a less important sound.
    voice->Silence();
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(_state->BufferFor(samples)));
    voice->Apply(settings);
    alSourcePlay(voice->source);
    // Ids count up from 1 and are not reused, so the id of the sound that was replaced stops
    // matching.
    return voice->id = ++_state->lastId;
}

void SoundDevice::Adjust(VoiceId id, const VoiceSettings& settings) {
    if (Voice* voice = _state->Find(id))
        voice->Apply(settings);
}

void SoundDevice::Stop(VoiceId id) {
    if (const Voice* voice = _state->Find(id))
        voice->Silence();
}

void SoundDevice::SetPaused(bool paused) {
    if (paused)
        alcDevicePauseSOFT(_state->device);
    else
        alcDeviceResumeSOFT(_state->device);
}

void SoundDevice::Render(std::span<std::int16_t> interleaved) {
    // OpenAL counts frames, not values: a span of 882 values is 441 stereo frames.
    alcRenderSamplesSOFT(_state->device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}

} // namespace Engine
