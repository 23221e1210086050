/*
 * Plays music and effects through sources that are made once and then reused. A play by path
 * fetches its entry from the clip cache and passes the clip to the overload that takes one; that
 * overload picks a source, sets it up, files the play in _playList and returns its receipt, and
 * the path overload then chains the source to the cache entry. Music has a single source, shared
 * by single tracks and by the list routine, so either kind must stop the routine before it starts.
 * Mute lives in the preferences and is copied to the sources from there.
 */
#include "app/audio/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace Halvora::Core::Audio {
namespace {

constexpr std::string_view MUTE_BGM_KEY = "IsMuteBGM";
constexpr std::string_view MUTE_SFX_KEY = "IsMuteSFX";
constexpr int BGM_PRIORITY = 200;

// The clip and the loop flag must be on the source before GeneratePlayInfo is called, since the
// receipt reads both from it.
void PlayOn(AudioSource& source, const Asset<AudioClip>& clip, float volume, float pitch, bool loop, float delay) {
    source.SetClip(clip);
    source.volume = volume;
    source.pitch = pitch;
    source.loop = loop;
    source.PlayDelayed(delay);
}

// Counts a play that did start towards its cache entry.
AudioPlayInfo Chained(ClipInfo& entry, const AudioPlayInfo& play) {
    if (play.Source())
        entry.Chain(play.Source());
    return play;
}

} // namespace

AudioManager::AudioManager(int autoClearCondition, int autoClearTargetCount)
    : _cachedAudio(autoClearCondition, autoClearTargetCount) {}

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    // Only the first call counts: once an instance exists, the arguments of later ones are
    // ignored.
    if (_instance)
        return;
    GameObject& object = GameObject::Create("AudioManager");
    _instance = &object.AddComponent<AudioManager>(autoClearCondition, autoClearTargetCount);
    _instance->CreateChildren(sfxPoolingCount);
    // Has to follow CreateChildren, or the new sources would miss the stored mute choice.
    _instance->ApplyMutePreferences();
    KeepAcrossScenes(object);
}

AudioManager& AudioManager::Instance() {
    Init();
    return *_instance;
}

void AudioManager::CreateChildren(int sfxPoolingCount) {
    _listener = &GameObject::Create("Listener", &GetTransform()).AddComponent<AudioListener>();
    _bgm = &GameObject::Create("BGM", &GetTransform()).AddComponent<AudioSource>();
    _bgm->priority = BGM_PRIORITY;

    Transform& pool = GameObject::Create("SFXPool", &GetTransform()).GetTransform();
    // The names carry two digits: a pool of 64 runs from SFX_00 to SFX_63.
    for (int index = 0; index < sfxPoolingCount; ++index)
        _sfxPool.emplace_back(&GameObject::Create(fmt::format("SFX_{:02}", index), &pool).AddComponent<AudioSource>());
}

void AudioManager::ApplyMutePreferences() {
    if (_bgm)
        _bgm->mute = IsMuteBGM();
    const bool muteEffects = IsMuteSFX();
    for (AudioSource* source : _sfxPool) {
        if (source)
            source->mute = muteEffects;
    }
}

bool AudioManager::IsMuteBGM() {
    return Preferences::GetInt(MUTE_BGM_KEY) == 1;
}

void AudioManager::SetIsMuteBGM(bool mute) {
    // Written first, because ApplyMutePreferences reads the choice back from the preferences.
    Preferences::SetInt(MUTE_BGM_KEY, mute ? 1 : 0);
    Instance().ApplyMutePreferences();
}

bool AudioManager::IsMuteSFX() {
    return Preferences::GetInt(MUTE_SFX_KEY) == 1;
}

void AudioManager::SetIsMuteSFX(bool mute) {
    Preferences::SetInt(MUTE_SFX_KEY, mute ? 1 : 0);
    Instance().ApplyMutePreferences();
}

bool AudioManager::CacheAudio(std::string_view resourcePath, bool preloadData) {
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
    // Plays are stopped before the cache lets go of the clips they use.
    StopAudio_All();
    Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

AudioSource* AudioManager::GetSource(bool isBGM) {
    if (isBGM)
        return _bgm;
    // Searches the pool in a circle, starting after the source handed out last, so that one is
    // tried last. With 64 sources and _lastPlayedIndex at 63, step 1 gives (63 + 1) % 64 = 0. An
    // empty pool skips the loop, and so the division by zero. When every source is busy the result
    // is null and the effect is dropped; no running effect is cut off.
    const int count = static_cast<int>(_sfxPool.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (_lastPlayedIndex + step) % count;
        if (AudioSource* source = _sfxPool[static_cast<std::size_t>(index)]; source && !source->IsPlaying()) {
            _lastPlayedIndex = index;
            return source;
        }
    }
    Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

AudioPlayInfo AudioManager::GeneratePlayInfo(const Object* key, AudioSource& source, float delay) {
    const AudioPlayInfo info(source, delay);
    // A play without a key is filed under the manager itself.
    _playList.AddPlayDict(key ? *key : *this, info);
    return info;
}

AudioPlayInfo AudioManager::PlayBGM(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    bool force) {
    // Comes before the lookup, so the current music ends even when the path yields no entry.
    StopBGMList();
    const std::shared_ptr<ClipInfo> entry = Instance()._cachedAudio.GetClipInfo(resourcePath, false);
    return entry ? Chained(*entry, PlayBGM(entry->Clip(), volume, pitch, loop, delay, force)) : AudioPlayInfo();
}

AudioPlayInfo AudioManager::PlayBGM(const Asset<AudioClip>& clip, float volume, float pitch, bool loop, float delay,
                                    bool /*force*/) {
    // Ends a running list too; otherwise its routine would go on and put its next track over this
    // clip.
    StopBGMList();
    AudioSource* source = Instance().GetSource(true);
    if (!clip || !source)
        return {};
    PlayOn(*source, clip, volume, pitch, loop, delay);
    return Instance().GeneratePlayInfo(nullptr, *source, delay);
}

AudioPlayInfo AudioManager::PlayBGMList(const std::vector<std::string>& resourcePath, float volume, float pitch,
                                        bool loop) {
    AudioManager& self = Instance();
    // Two list routines at once would fight over the single music source.
    self._coroutinePlayBGMList.Stop();
    self._coroutinePlayBGMList = self.StartRoutine(self.Co_PlayBGMList(resourcePath, volume, pitch, loop));
    return self._bgm ? self.GeneratePlayInfo(nullptr, *self._bgm, 0) : AudioPlayInfo();
}

// The paths are taken by value because the routine outlives the call that started it, and the
// caller's vector may be gone by then.
Routine AudioManager::Co_PlayBGMList(std::vector<std::string> paths, float volume, float pitch, bool loop) {
    // Entries are looked up once and held here, so they stay alive for as long as the list runs.
    // Empty paths and failed lookups are left out.
    std::vector<std::shared_ptr<ClipInfo>> entries;
    for (const std::string& path : paths) {
        if (const auto entry = path.empty() ? nullptr : _cachedAudio.GetClipInfo(path, false))
            entries.push_back(entry);
    }

    bool playedAny = false;
    do {
        // Reset for each round, so a looping list ends after a round in which nothing could be
        // played. Without this, a list with no usable clip would spin forever without giving up
        // the frame.
        playedAny = false;
        for (const std::shared_ptr<ClipInfo>& entry : entries) {
            if (!_bgm || !entry->Clip())
                continue;
            // Each track plays unlooped whatever `loop` says, since a looping source would never
            // fall silent and the next track would never come.
            PlayOn(*_bgm, entry->Clip(), volume, pitch, false, 0);
            entry->Chain(_bgm);
            playedAny = true;
            while (IsPlayingBGM())
                co_await NextFrame();
            // Guarantees at least one frame per track, even if the source never reports that it is
            // playing.
            co_await NextFrame();
        }
    } while (loop && playedAny);
}

void AudioManager::StopBGMList() {
    AudioManager& self = Instance();
    // The routine goes first: it takes a silent source as the end of a track and would start the
    // next one.
    self._coroutinePlayBGMList.Stop();
    if (self._bgm)
        self._bgm->Stop();
}

bool AudioManager::IsPlayingBGM() {
    const AudioSource* source = Instance()._bgm;
    return source && source->IsPlaying();
}

AudioPlayInfo AudioManager::PlaySFX(std::string_view resourcePath, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(&Instance(), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const Asset<AudioClip>& clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(&Instance(), clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const Object* key, std::string_view resourcePath, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D) {
    const std::shared_ptr<ClipInfo> entry = Instance()._cachedAudio.GetClipInfo(resourcePath, false);
    return entry ? Chained(*entry, PlaySFX(key, entry->Clip(), volume, pitch, loop, delay, option3D)) : AudioPlayInfo();
}

// All the other PlaySFX overloads end here. Empty 3D options are replaced by the default ones
// rather than skipped, because a pooled source still carries the settings of its previous effect.
AudioPlayInfo AudioManager::PlaySFX(const Object* key, const Asset<AudioClip>& clip, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D) {
    // Without a clip no source is asked for, so _lastPlayedIndex stays where it was.
    AudioSource* source = clip ? Instance().GetSource(false) : nullptr;
    if (!source)
        return {};
    (option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
    PlayOn(*source, clip, volume, pitch, loop, delay);
    return Instance().GeneratePlayInfo(key, *source, delay);
}

void AudioManager::StopAudio_All() {
    Instance()._playList.StopAudio_All();
}

void AudioManager::StopAudio_TargetKey(const Object* key) {
    Instance()._playList.StopAudio_TargetKey(key);
}

void AudioManager::SetListener_Position(Vec3 position) {
    if (const AudioListener* listener = Instance()._listener)
        listener->GetTransform().SetPosition(position);
}

void AudioManager::SetListener_AutoPositioning(Transform* target) {
    AudioManager& self = Instance();
    // One follower at a time. A null target therefore ends the following: the new routine logs a
    // warning, finishes, and leaves the listener where it is.
    self._coroutineListenerAutoPositioning.Stop();
    self._coroutineListenerAutoPositioning = self.StartRoutine(self.CoroutineListener_AutoPositioning(target));
}

Routine AudioManager::CoroutineListener_AutoPositioning(Ref<Transform> target) {
    if (!_listener)
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
    else if (!target)
        Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
    // Both references are tested again each frame, so the following ends once either turns null.
    // Until then a position set by hand lasts no longer than the next frame.
    while (_listener && target) {
        SetListener_Position(target->Position());
        co_await NextFrame();
    }
}

} // namespace Halvora::Core::Audio
