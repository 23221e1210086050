/*
 * Turns each switch into the form its store keeps: BGM and SFX are inverted into AudioManager's
 * mute flags, vibration is a preference of 1 or 0.
 */
#include "common/account/user_settings.h"

#include "app/audio/audio_manager.h"
#include "engine/platform/preferences.h"

namespace Tavrel::Common::ForUser {
namespace {

using Halvora::Core::Audio::AudioManager;

constexpr std::string_view KEY_VIBRATION = "sts_vbr";

} // namespace

bool UserSettings::Common::BGM() {
    return !AudioManager::IsMuteBGM();
}

void UserSettings::Common::SetBGM(bool on) {
    AudioManager::SetIsMuteBGM(!on);
}

bool UserSettings::Common::SFX() {
    return !AudioManager::IsMuteSFX();
}

void UserSettings::Common::SetSFX(bool on) {
    AudioManager::SetIsMuteSFX(!on);
}

bool UserSettings::Common::Vibration() {
    // On until it is first set, as a missing key reads as 1.
    return Preferences::GetInt(KEY_VIBRATION, 1) == 1;
}

void UserSettings::Common::SetVibration(bool on) {
    Preferences::SetInt(KEY_VIBRATION, on ? 1 : 0);
}

} // namespace Tavrel::Common::ForUser
