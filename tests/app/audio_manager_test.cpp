#include "app/audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/test_engine.h"
#include "support/tone.h"

#include <gmock/gmock.h>

namespace Halvora::Core::Audio {
namespace {

class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        engine.AddAsset("Short.wav", Testing::ToneFile(0.2F));
        engine.AddAsset("Long.wav", Testing::ToneFile(1));
    }

    Testing::TestEngine engine;
    Testing::LogCapture log;
};

TEST_F(AudioManagerTest, EffectsTakeTheNextFreeSourceAndAnOldReceiptCannotStopThem) {
    AudioManager::Init(3);
    AudioManager::PlaySFX("Long");
    const AudioPlayInfo first = AudioManager::PlaySFX("Short");
    AudioManager::PlaySFX("Long");
    EXPECT_EQ(AudioManager::PlaySFX("Long").Source(), nullptr);
    EXPECT_THAT(log.warnings, testing::ElementsAre("[AudioManager - GetSource] Need more SFX's Source !"));

    engine.RunSeconds(0.3);
    const AudioPlayInfo second = AudioManager::PlaySFX("Short");
    ASSERT_TRUE(second.Source());
    EXPECT_EQ(second.Source()->GetGameObject().Name(), "SFX_01");
    first.Stop();
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioManagerTest, KeysOptionsMuteAndMissingClips) {
    Preferences::SetInt("IsMuteSFX", 1);
    const GameObject& key = GameObject::Create("Key");
    const AudioPlayInfo keyed = AudioManager::PlaySFX(&key, "Short", 1, 1, true, 0, {.DopplerLevel = 9, .Spread = 400});
    const AudioPlayInfo plain = AudioManager::PlaySFX("Long");
    EXPECT_EQ(keyed.Source()->dopplerLevel, 5);
    EXPECT_EQ(keyed.Source()->spread, 360);
    EXPECT_EQ(plain.Source()->maxDistance, 500);
    EXPECT_TRUE(plain.Source()->mute);
    AudioManager::SetIsMuteSFX(false);
    EXPECT_FALSE(plain.Source()->mute);

    engine.RunSeconds(0.5);
    EXPECT_TRUE(keyed.IsPlaying());
    AudioManager::StopAudio_TargetKey(&key);
    EXPECT_FALSE(keyed.IsPlaying());
    EXPECT_TRUE(plain.IsPlaying());

    EXPECT_FALSE(AudioManager::PlaySFX("Missing").IsPlaying());
    EXPECT_EQ(log.warnings.size(), 2U);
}

TEST_F(AudioManagerTest, AFullCacheDropsIdleClipsPlayedLeast) {
    CacheAudio cache(16, 8);
    std::vector<std::shared_ptr<ClipInfo>> entries;
    for (int index = 0; index < 15; ++index) {
        engine.AddAsset(fmt::format("{}.wav", index), Testing::ToneFile(0.1F));
        entries.push_back(cache.GetClipInfo(std::to_string(index), false));
    }
    auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
    for (std::size_t index = 1; index < 15; ++index) {
        for (std::size_t plays = 0; plays <= index; ++plays)
            entries[index]->Chain(&source);
    }
    source.SetClip(entries[0]->Clip());
    source.Play();
    entries[0]->Chain(&source);

    cache.Cache("Short", false);
    EXPECT_EQ(cache.Count(), 8);
    for (const std::size_t kept : {0, 9, 14})
        EXPECT_EQ(cache.GetClipInfo(std::to_string(kept), false), entries[kept]);
    EXPECT_NE(cache.GetClipInfo("8", false), entries[8]);
}

TEST_F(AudioManagerTest, AMusicListPlaysInTurnAndEndsWhenNothingCanBePlayed) {
    EXPECT_EQ(AudioManager::PlayBGMList({"Missing", ""}).Source(), nullptr);

    const AudioSource& music = *AudioManager::PlayBGMList({"Short", "Missing", "Long"}).Source();
    for (const char* next : {"Long", "Short"})
        EXPECT_TRUE(engine.RunUntil([&] { return music.Clip()->Name() == next; }, 1.2));

    AudioManager::ClearAudio_All();
    engine.RunSeconds(2);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

} // namespace
} // namespace Halvora::Core::Audio
