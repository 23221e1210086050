/*
 * Groups plays by the instance id of their key, so that one owner's sounds can be stopped
 * together.
 */
#include "app/audio/audio_play_list.h"

namespace Halvora::Core::Audio {
namespace {

void StopAndForget(std::vector<AudioPlayInfo>& plays) {
    for (const AudioPlayInfo& play : plays)
        play.Stop();
    plays.clear();
}

} // namespace

void AudioPlayList::AddPlayDict(const Object& key, const AudioPlayInfo& playInfo) {
    const auto [entry, isNewKey] = _dict.try_emplace(key.InstanceId());
    entry->second.push_back(playInfo);
    // Finished plays of all keys are dropped only when a known key plays again, which keeps the
    // lists short.
    if (!isNewKey)
        UpdatePlayDict();
}

void AudioPlayList::UpdatePlayDict() {
    for (auto& [key, plays] : _dict)
        std::erase_if(plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
}

void AudioPlayList::StopAudio_All() {
    // The keys stay, with empty lists.
    for (auto& [key, plays] : _dict)
        StopAndForget(plays);
}

void AudioPlayList::StopAudio_TargetKey(const Object* key) {
    if (!key)
        return;
    if (const auto entry = _dict.find(key->InstanceId()); entry != _dict.end())
        StopAndForget(entry->second);
}

} // namespace Halvora::Core::Audio
