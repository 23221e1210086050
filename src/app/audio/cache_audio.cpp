/*
 * Holds loaded clips by path and tracks, through the sources chained to an entry, whether its clip
 * is still in use. A request looks the path up and, on a miss, loads the clip, makes room if the
 * map is nearly full, and adds it. Chaining a source counts as a play, and that count later
 * decides which idle entries go first.
 */
#include "app/audio/cache_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Halvora::Core::Audio {
namespace {

constexpr int MIN_AUTO_CLEAR_CONDITION = 16;
constexpr int MIN_AUTO_CLEAR_TARGET_COUNT = 8;

} // namespace

bool ClipInfo::HasValidChain() {
    UpdateChain();
    return !_chain.empty();
}

void ClipInfo::Chain(AudioSource* source) {
    if (!source)
        return Log::Warning("[ClipInfo - Chain] AudioSource is null !");
    if (_finalized)
        return Log::Warning("[ClipInfo - Chain] Linked is null !");
    UpdateChain();
    _chain.emplace_back(source);
    ++_priority;
}

// A source stays only while it plays this very clip, so one that has stopped, is gone or was given
// another clip falls out here.
void ClipInfo::UpdateChain() {
    std::erase_if(_chain, [this](const Ref<AudioSource>& source) {
        return !source || !source->IsPlaying() || source->Clip() != _clip;
    });
}

void ClipInfo::Finalized() {
    if (_clip)
        _clip->UnloadAudioData();
    _clip = nullptr;
    _priority = 0;
    _chain.clear();
    _finalized = true;
}

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, MIN_AUTO_CLEAR_CONDITION)),
      _autoClearTargetCount(std::max(autoClearTargetCount, MIN_AUTO_CLEAR_TARGET_COUNT)) {}

bool CacheAudio::Cache(std::string_view resourcePath, bool preloadData) {
    if (const auto cached = _dict.find(resourcePath); cached != _dict.end()) {
        if (preloadData && cached->second->Clip())
            cached->second->Clip()->LoadAudioData();
        return true;
    }

    const Asset<AudioClip> clip = Resources::TryLoad<AudioClip>(resourcePath);
    if (!clip) {
        Log::Warning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", resourcePath);
        return false;
    }
    if (preloadData)
        clip->LoadAudioData();
    // Room is made before the insert, hence the two minus ones: with 16 and 8, the 16th clip finds
    // 15 entries, cuts them to 7 if enough are idle, and becomes the 8th.
    if (Count() >= _autoClearCondition - 1)
        ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    _dict.emplace(resourcePath, std::make_shared<ClipInfo>(std::string(resourcePath), clip));
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(std::string_view resourcePath, bool preloadData) {
    if (Cache(resourcePath, preloadData))
        return _dict.find(resourcePath)->second;
    Log::Warning("[CacheAudio - GetClipInfo] Clip({}) is null !", resourcePath);
    return nullptr;
}

void CacheAudio::ClearAudio_All() {
    for (const auto& [path, info] : _dict)
        info->Finalized();
    _dict.clear();
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    std::vector<std::shared_ptr<ClipInfo>> idle;
    for (const auto& [path, info] : _dict) {
        if (!info->HasValidChain())
            idle.push_back(info);
    }
    // The path breaks ties between equal play counts, so the order is fixed.
    std::ranges::sort(idle, {},
                      [](const auto& info) { return std::pair(info->Priority(), std::string_view(info->Path())); });
    // The idle list shares the entry, so the path given to erase outlives its removal from the
    // map. Unlike ClearAudio_All, this does not finalize the entry.
    for (auto next = idle.begin(); next != idle.end() && Count() > targetRemaingCount; ++next)
        _dict.erase((*next)->Path());
}

} // namespace Halvora::Core::Audio
