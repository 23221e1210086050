#pragma once

#include "engine/core/asset.h"
#include "engine/core/ref.h"
#include "foundation/namespaces.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Halvora::Core::Audio {

// One cached clip, with how often it was played and the sources that may still be playing it.
class ClipInfo {
public:
    ClipInfo(std::string path, Asset<AudioClip> clip) : _path(std::move(path)), _clip(std::move(clip)) {}

    const std::string& Path() const { return _path; }
    const Asset<AudioClip>& Clip() const { return _clip; }
    // The number of plays since it was cached.
    std::uint32_t Priority() const { return _priority; }
    // Whether a source is still playing it.
    bool HasValidChain();

    void Chain(AudioSource* source);
    void UpdateChain();
    // Unloads and drops the clip; the entry is of no more use.
    void Finalized();

private:
    std::string _path;
    Asset<AudioClip> _clip;
    std::uint32_t _priority = 0;
    std::vector<Ref<AudioSource>> _chain;
    bool _finalized = false;
};

// Clips by resource path. When it is about to fill up it drops the idle clips that were played least.
class CacheAudio {
public:
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    bool Cache(std::string_view resourcePath, bool preloadData);
    std::shared_ptr<ClipInfo> GetClipInfo(std::string_view resourcePath, bool preloadData);
    int Count() const { return static_cast<int>(_dict.size()); }

    void ClearAudio_All();
    // A clip that is playing is never dropped, so more may remain.
    void ClearAudio_BasedOnPriority(int targetRemaingCount);

private:
    std::map<std::string, std::shared_ptr<ClipInfo>, std::less<>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

} // namespace Halvora::Core::Audio
