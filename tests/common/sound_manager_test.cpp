/*
 * Plays sound effects by name and counts the audio sources still sounding to tell which calls were
 * let through.
 */
#include "common/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "support/booted_game.h"

namespace Tavrel {
namespace {

using SoundEffects = Testing::BootedGame;

long PlayingCount() {
    return std::ranges::count_if(Scene::FindComponents<AudioSource>(), &AudioSource::IsPlaying);
}

TEST_F(SoundEffects, AClipDoesNotRestartWhileItsWindowIsOpen) {
    // Sounds from start-up would be counted too, so they must run out first.
    ASSERT_TRUE(engine.RunUntil([] { return PlayingCount() == 0; }));
    SoundManager::PlaySfx("LevelUp", 1, 1, 0);
    SoundManager::PlaySfx("LevelUp");
    SoundManager::PlaySfx("LevelUp", 1, 1, 0);
    SoundManager::PlaySfx("NoSuchSound");
    // One of the three LevelUp calls is refused and the unknown name adds nothing, hence 2.
    EXPECT_EQ(PlayingCount(), 2);

    engine.RunSeconds(0.15);
    // The empty list plays nothing, so the count grows by one.
    SoundManager::PlayRandomSfx({});
    SoundManager::PlayRandomSfx({"LevelUp"});
    EXPECT_EQ(PlayingCount(), 3);
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
} // namespace Tavrel
