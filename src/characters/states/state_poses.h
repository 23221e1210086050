#pragma once

#include "characters/character_base.h"

namespace Tavrel::ArcadeWorld::ForCharacter {

// Fades the action layer out, so that standing and walking show again.
inline void PlayIdlePose(CharacterBase& unit) {
    constexpr float FADE_SECONDS = 0.2F;
    unit.PlayAnim_CrossFade_FixedTime(CharacterBase::ANIM_HASH_IDLE, CharacterBase::ANIM_LAYER_STATE, FADE_SECONDS);
}

inline void PlayFall(CharacterBase& unit) {
    unit.PlayAnim_CrossFade_FixedTime(CharacterBase::ANIM_HASH_DIE, CharacterBase::ANIM_LAYER_STATE, 0);
}

} // namespace Tavrel::ArcadeWorld::ForCharacter
