/*
 * Maps a weapon's category to the sound of its attack, which is played at once, and to the names
 * of its hit sounds, which are handed back for the caller to use.
 */
#include "battle/weapon_sounds.h"

#include "common/sound/sound_manager.h"
#include "engine/core/random.h"

namespace Tavrel::ArcadeWorld::Battle {

void PlayAttackSound(E_WeaponCategory category) {
    constexpr float QUIET = 0.5F;
    constexpr float WINDOW = 0.1F;
    // Static, so the random sequence carries on from shot to shot instead of starting again with
    // each call.
    static RandomStream pitches;

    switch (category) {
    case E_WeaponCategory::Dagger:
        return SoundManager::PlayRandomSfx(QUIET, 1, WINDOW, {"BA_Dagger1", "BA_Dagger2", "BA_Dagger3"});
    case E_WeaponCategory::Sword:
    case E_WeaponCategory::Blunt:
        return SoundManager::PlayRandomSfx(QUIET, 1, WINDOW, {"BA_Sword2", "BA_Sword3"});
    case E_WeaponCategory::MorningStar:
        return SoundManager::PlaySfx("BA_MorningSstar", 1, 1, WINDOW);
    case E_WeaponCategory::CrossBow:
    case E_WeaponCategory::Bow:
        // Both bows share one clip, so each shot varies its pitch between 0.9 and 1.1.
        return SoundManager::PlaySfx("BA_CrossBow", 1, pitches.Range(0.9F, 1.1F), WINDOW);
    case E_WeaponCategory::Gun:
    case E_WeaponCategory::AssultRifle:
        return SoundManager::PlayRandomSfx(QUIET, 1, 0, {"BA_Gun1", "BA_Gun2"});
    case E_WeaponCategory::Wand:
        return SoundManager::PlaySfx("BA_MagicWand", 1, 1, WINDOW);
    case E_WeaponCategory::None:
        return;
    }
}

std::string_view HitSoundsOf(E_WeaponCategory category) {
    switch (category) {
    case E_WeaponCategory::Dagger:
    case E_WeaponCategory::Sword:
        return "Hit_Sword1,Hit_Sword2,Hit_Sword3";
    case E_WeaponCategory::Wand:
    case E_WeaponCategory::None:
        return {};
    // Takes in the blunt weapons, morning stars, bows and guns, and also a category added later,
    // whereas the switch in PlayAttackSound would play nothing for a new one.
    default:
        return "Hit_Player";
    }
}

} // namespace Tavrel::ArcadeWorld::Battle
