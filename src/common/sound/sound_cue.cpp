/*
 * Passes a sound name on to SoundManager, which plays it at its default volume, pitch and repeat
 * window.
 */
#include "common/sound/sound_cue.h"

#include "common/sound/sound_manager.h"
#include "engine/scene/define_component.h"

namespace Tavrel::Sound {

DEFINE_COMPONENT(SoundCue, PlaySound)

void SoundCue::PlaySound(std::string_view name) {
    SoundManager::PlaySfx(name);
}

} // namespace Tavrel::Sound
