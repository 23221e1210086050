/*
 * Reads sound files through libsndfile in two stages. FromFile opens a file just to check it and
 * work out its length; LoadAudioData opens it again and decodes all of it into a shared block of
 * samples. A failed decoding is remembered, so later calls neither try nor log it again, while
 * samples that were unloaded can be decoded anew.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_device.h"
#include "engine/core/log.h"

#include <sndfile.hh>

namespace Engine {
namespace {

constexpr int MAX_CHANNELS = 2;
// Limits what Decode allocates: at two channels, 200 million values.
constexpr sf_count_t MAX_FRAMES = 100'000'000;

bool IsUsable(const SndfileHandle& sound, const std::string& file) {
    if (sound.error() != SF_ERR_NO_ERROR)
        Log::Error("[AudioClip] {}: {}", file, sound.strError());
    else if (sound.channels() > MAX_CHANNELS)
        Log::Error("[AudioClip] {}: has {} channels; only mono and stereo can be played", file, sound.channels());
    else if (sound.frames() <= 0 || sound.frames() > MAX_FRAMES)
        Log::Error("[AudioClip] {}: has a length of {} frames", file, sound.frames());
    else
        return true;
    return false;
}

std::shared_ptr<const SoundSamples> Decode(const std::string& file) {
    SndfileHandle sound(file);
    // Checked again, since the file may have changed after the clip was made.
    if (!IsUsable(sound, file))
        return nullptr;
    // Otherwise float files read as near silence, and the overshoots of lossy ones wrap round.
    if ((sound.format() & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT)
        sound.command(SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    sound.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);

    SoundSamples samples{.channels = sound.channels(), .rate = sound.samplerate()};
    samples.values.resize(static_cast<std::size_t>(sound.frames() * sound.channels()));
    // Counts frames, not values: 100 stereo frames fill 200 values. A short read discards the
    // whole sound.
    if (sound.readf(samples.values.data(), sound.frames()) != sound.frames()) {
        Log::Error("[AudioClip] {}: ends before its stated length", file);
        return nullptr;
    }
    return std::make_shared<SoundSamples>(std::move(samples));
}

} // namespace

Asset<AudioClip> AudioClip::FromFile(const std::string& path, const std::string& file) {
    const SndfileHandle sound(file);
    if (!IsUsable(sound, file))
        return nullptr;
    auto clip = std::make_shared<AudioClip>();
    // Without a slash the search gives npos, and adding 1 wraps it to 0, so the whole path becomes
    // the name.
    clip->_name = path.substr(path.find_last_of('/') + 1);
    clip->_file = file;
    // Frames count once for all channels, so 66150 of them at a rate of 44100 last 1.5 seconds,
    // mono or stereo.
    clip->_length = static_cast<float>(sound.frames()) / static_cast<float>(sound.samplerate());
    return clip;
}

bool AudioClip::LoadAudioData() {
    if (!_samples && !_undecodable) {
        _samples = Decode(_file);
        _undecodable = !_samples;
    }
    return IsLoaded();
}

} // namespace Engine
