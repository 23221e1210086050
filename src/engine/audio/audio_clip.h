#pragma once

#include "engine/core/asset.h"

#include <string>
#include <string_view>

namespace Engine {

struct SoundSamples;

// A sound file. Its length is known from the start; its samples are decoded when they are asked for or first heard.
class AudioClip {
public:
    static constexpr std::string_view EXTENSIONS[] = {".wav", ".ogg"};
    static Asset<AudioClip> FromFile(const std::string& path, const std::string& file);

    // The last name of its resource path.
    const std::string& Name() const { return _name; }
    // In seconds.
    float Length() const { return _length; }

    // False, after an error line, when the file cannot be decoded.
    bool LoadAudioData();
    void UnloadAudioData() { _samples.reset(); }
    bool IsLoaded() const { return _samples != nullptr; }
    const std::shared_ptr<const SoundSamples>& Samples() const { return _samples; }

private:
    std::string _name;
    std::string _file;
    float _length = 0;
    bool _undecodable = false;
    std::shared_ptr<const SoundSamples> _samples;
};

} // namespace Engine
