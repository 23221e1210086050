/*
 * Turns sound names into clips from the effect or music folder and hands them to AudioManager.
 * Playing an effect may open a repeat window in a list shared by the whole class, and the same
 * clip is skipped while its window is listed. The routine started by OnInit ages the windows every
 * frame and drops those that ran out; without it, a clip with a window would sound once and then
 * stay silent.
 */
#include "common/sound/sound_manager.h"

#include "app/app.h"
#include "app/audio/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "statics/data_base.h"
#include "statics/records/sound_data.h"

#include <fmt/format.h>

namespace Tavrel::Sound {
namespace {

using Halvora::Core::Audio::AudioManager;

Asset<AudioClip> LoadClip(std::string_view folder, std::string_view name) {
    fmt::memory_buffer path;
    path.append(folder);
    path.append(name);
    // An empty name would leave just the folder as the path, so it gives null without a load.
    return name.empty() ? nullptr : Resources::TryLoad<AudioClip>({path.data(), path.size()});
}

} // namespace

void SoundManager::PlaySfx(std::string_view soundHref, float volume, float pitch, float multipleSfxLimitSec) {
    PlaySfx(LoadClip(_C_SFX_PATH, soundHref), volume, pitch, multipleSfxLimitSec);
}

void SoundManager::PlaySfx(const Asset<AudioClip>& clip, float volume, float pitch, float multipleSfxLimitSec) {
    if (!clip || HasOpenWindow(clip))
        return;
    AudioManager::PlaySFX(clip, volume, pitch);
    AddSfxLimitDic(clip, multipleSfxLimitSec);
}

void SoundManager::AddSfxLimitDic(const Asset<AudioClip>& key, float multipleSfxLimitSec) {
    // -1 becomes 0.1 s, while 0 or another negative value opens no window. A window that is
    // already open keeps its time and is not listed twice.
    const float seconds = multipleSfxLimitSec == DEFAULT_WINDOW ? _C_SfxMultipleLimitSec : multipleSfxLimitSec;
    if (seconds > 0 && !HasOpenWindow(key))
        _multipleSoundLimitDic.emplace_back(key).timer.StartTimer(seconds);
}

void SoundManager::PlayBgm(std::string_view soundId, float volume) {
    PlayBGM(LoadClip(_C_BGM_PATH, soundId), volume);
}

void SoundManager::PlayBGM(const Asset<AudioClip>& clip, float volume) {
    if (clip)
        AudioManager::PlayBGM(clip, volume, 1, true, 0, false);
}

void SoundManager::StopBGM() {
    AudioManager::StopBGMList();
}

bool SoundManager::OnInit() {
    // A second routine over the same list would age each window twice a frame and so halve its
    // length.
    if (!_ageing.IsRunning())
        _ageing = Halvora::Core::App::Coroutine(Co_AgeWindows());
    for (const std::string& key : Halvora::Statics::DataBase::GetKeys<Halvora::Statics::SoundData>())
        AudioManager::CacheAudio(std::string(_C_SFX_PATH) + key, true);
    return true;
}

std::size_t SoundManager::DrawIndex(std::size_t count) {
    return static_cast<std::size_t>(Random::Range(0, static_cast<int>(count)));
}

bool SoundManager::HasOpenWindow(const Asset<AudioClip>& clip) {
    return std::ranges::find(_multipleSoundLimitDic, clip, &RepeatWindow::clip) != _multipleSoundLimitDic.end();
}

Routine SoundManager::Co_AgeWindows() {
    while (true) {
        for (RepeatWindow& window : _multipleSoundLimitDic)
            window.timer.ElapsedTime(Time::DeltaTime());
        // Removal waits until all windows have aged, since erasing inside the loop above would
        // invalidate its iterators.
        std::erase_if(_multipleSoundLimitDic, [](const RepeatWindow& window) { return window.timer.TimeOver(); });
        co_await NextFrame();
    }
}

} // namespace Tavrel::Sound
