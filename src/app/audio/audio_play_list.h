#pragma once

#include "app/audio/audio_play_info.h"

#include <map>
#include <vector>

namespace Halvora::Core::Audio {

// The running plays, filed by the object that asked for them so that they can be stopped together.
class AudioPlayList {
public:
    void AddPlayDict(const Object& key, const AudioPlayInfo& playInfo);
    // Forgets the plays that are over.
    void UpdatePlayDict();
    void StopAudio_All();
    void StopAudio_TargetKey(const Object* key);

private:
    std::map<ObjectId, std::vector<AudioPlayInfo>> _dict;
};

} // namespace Halvora::Core::Audio
