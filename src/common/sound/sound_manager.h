#pragma once

#include "common/manager_base.h"
#include "common/time/game_timer.h"
#include "engine/core/asset.h"
#include "engine/scene/routine.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {
class AudioClip;
}

namespace Tavrel::Sound {

// Plays the game's sound effects by name. A clip does not start again while its repeat window is open, so a burst of
// hits in one moment sounds once. `multipleSfxLimitSec` is that window: -1 for the default, 0 for none.
class SoundManager final : public ManagerBase<SoundManager> {
public:
    static constexpr std::string_view _C_SFX_PATH = "Sound/SFX/";
    static constexpr std::string_view _C_BGM_PATH = "Sound/BGM/";
    static constexpr std::string_view _C_INSTANCE_PATH = "Sound/Instance";
    static constexpr float _C_SfxMultipleLimitSec = 0.1F;
    static constexpr float DEFAULT_WINDOW = -1;

    // An unknown name plays nothing.
    static void PlaySfx(std::string_view soundHref, float volume = 1, float pitch = 1,
                        float multipleSfxLimitSec = DEFAULT_WINDOW);
    static void PlaySfx(const Asset<AudioClip>& clip, float volume = 1, float pitch = 1,
                        float multipleSfxLimitSec = DEFAULT_WINDOW);

    // Plays one of a list of names or clips.
    template <class Sounds = std::initializer_list<std::string_view>>
    static void PlayRandomSfx(float volume, float pitch, float multipleSfxLimitSec, const Sounds& soundHref) {
        if (std::size(soundHref) > 0)
            PlaySfx(std::data(soundHref)[DrawIndex(std::size(soundHref))], volume, pitch, multipleSfxLimitSec);
    }
    template <class Sounds = std::initializer_list<std::string_view>>
    static void PlayRandomSfx(const Sounds& soundHref) {
        PlayRandomSfx(1, 1, DEFAULT_WINDOW, soundHref);
    }

    static void AddSfxLimitDic(const Asset<AudioClip>& key, float multipleSfxLimitSec = DEFAULT_WINDOW);

    static void PlayBgm(std::string_view soundId, float volume = 1);
    static void PlayBGM(const Asset<AudioClip>& clip, float volume = 1);
    static void StopBGM();

private:
    struct RepeatWindow {
        Asset<AudioClip> clip;
        GameTimer timer;
    };

    bool OnInit() override;
    void OnRelease() override {}

    static std::size_t DrawIndex(std::size_t count);
    static bool HasOpenWindow(const Asset<AudioClip>& clip);
    static Routine Co_AgeWindows();

    RoutineHandle _ageing;
    static inline std::vector<RepeatWindow> _multipleSoundLimitDic;
};

} // namespace Tavrel::Sound

namespace Tavrel {
using Sound::SoundManager;
} // namespace Tavrel
