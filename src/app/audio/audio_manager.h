/*
 * Declares the static interface through which the rest of the program plays, stops and mutes
 * sound. Calls reach one shared instance, and each play hands back an AudioPlayInfo with which the
 * caller can stop just that play.
 */
#pragma once

#include "app/audio/audio_play_list.h"
#include "app/audio/cache_audio.h"
#include "app/audio/play_option_3d.h"
#include "engine/scene/component.h"

namespace Engine {
// A declaration is enough here, since the listener is only held through a Ref.
class AudioListener;
}

namespace Halvora::Core::Audio {

// The application's sound: the listener, one music source, a fixed pool of effect sources, the clip cache and the two
// mute preferences. It lasts across scenes, and the first call of any kind creates it.
class AudioManager : public Component {
public:
    static constexpr int DEFAULT_SFX_POOLING_COUNT = 64;
    static constexpr int DEFAULT_AUTO_CLEAR_CONDITION = 64;
    static constexpr int DEFAULT_AUTO_CLEAR_TARGET_COUNT = 32;

    // Use Init.
    AudioManager(int autoClearCondition, int autoClearTargetCount);

    // To get other sizes than the defaults, call this before anything that uses Instance, which
    // would create the manager with the defaults.
    static void Init(int sfxPoolingCount = DEFAULT_SFX_POOLING_COUNT,
                     int autoClearCondition = DEFAULT_AUTO_CLEAR_CONDITION,
                     int autoClearTargetCount = DEFAULT_AUTO_CLEAR_TARGET_COUNT);
    static AudioManager& Instance();

    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool mute);

    static bool CacheAudio(std::string_view resourcePath, bool preloadData);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    // New music always replaces what is playing, whatever `force` says.
    static AudioPlayInfo PlayBGM(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    // A null clip gives an empty info, yet still stops the current music.
    static AudioPlayInfo PlayBGM(const Asset<AudioClip>& clip, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    // `loop` repeats the whole list, not the single tracks.
    static AudioPlayInfo PlayBGMList(const std::vector<std::string>& resourcePath, float volume = 1, float pitch = 1,
                                     bool loop = true);
    // Silences a single track as well as a list.
    static void StopBGMList();
    static bool IsPlayingBGM();

    static AudioPlayInfo PlaySFX(std::string_view resourcePath, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(const Asset<AudioClip>& clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = {});
    // The key groups plays for StopAudio_TargetKey; null files them under the manager.
    static AudioPlayInfo PlaySFX(const Object* key, std::string_view resourcePath, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(const Object* key, const Asset<AudioClip>& clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, const PlayOption3D& option3D = {});

    static void StopAudio_All();
    static void StopAudio_TargetKey(const Object* key);
    // Does nothing when the source has finished or has moved on to another clip.
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(Vec3 position);
    // Follows the target every frame until it turns null or another call replaces it.
    static void SetListener_AutoPositioning(Transform* target);

private:
    void CreateChildren(int sfxPoolingCount);
    void ApplyMutePreferences();
    // Null when every effect source is busy.
    AudioSource* GetSource(bool isBGM);
    // The source must already hold its clip and loop setting.
    AudioPlayInfo GeneratePlayInfo(const Object* key, AudioSource& source, float delay);
    Routine Co_PlayBGMList(std::vector<std::string> paths, float volume, float pitch, bool loop);
    Routine CoroutineListener_AutoPositioning(Ref<Transform> target);

    static inline Ref<AudioManager> _instance;

    Ref<AudioListener> _listener;
    Ref<AudioSource> _bgm;
    // Filled once by CreateChildren; its size is the limit on effects sounding at once.
    std::vector<Ref<AudioSource>> _sfxPool;
    Audio::CacheAudio _cachedAudio;
    AudioPlayList _playList;
    RoutineHandle _coroutinePlayBGMList;
    RoutineHandle _coroutineListenerAutoPositioning;
    // Starts at -1 so that the first search begins at source 0.
    int _lastPlayedIndex = -1;
};

} // namespace Halvora::Core::Audio
