/*
 * Checks the playback state and the actual loudness of an audio source. State is tested with a
 * loopback device and with a silent one; loudness needs the loopback device, whose output is
 * rendered into a buffer and reduced to a peak for either side.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "support/log_capture.h"
#include "support/test_engine.h"
#include "support/tone.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Sound = RuntimeOptions::Sound;
using Testing::TestEngine;

AudioSource& SourceOfOneSecond(const TestEngine& engine) {
    engine.AddAsset("Tone.wav", Testing::ToneFile(1));
    auto& source = GameObject::Create("Source").AddComponent<AudioSource>();
    source.SetClip(Resources::Load<AudioClip>("Tone"));
    return source;
}

// The left and right peaks once the last frame's settings have settled.
glm::ivec2 Loudness(TestEngine& engine) {
    engine.RunFrames(1);
    std::vector<std::int16_t> samples(4096);
    // The blocks overwrite each other, so the peak comes from the eighth alone, and a change of
    // volume has seven blocks to fade through.
    for (int block = 0; block < 8; ++block)
        SoundDevice::Current()->Render(samples);
    glm::ivec2 peak(0);
    for (int index = 0; const int sample : samples) {
        // Samples alternate left and right, so even indexes go to x and odd ones to y.
        int& side = peak[index++ % 2];
        side = std::max(side, std::abs(sample));
    }
    return peak;
}

class AudioSourceState : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioSourceState, testing::Bool());

TEST_P(AudioSourceState, FollowsTheUnscaledClock) {
    TestEngine engine({.sound = GetParam() ? Sound::Loopback : Sound::Silent});
    AudioSource& source = SourceOfOneSecond(engine);
    // Game time stands still throughout, so playback has to advance on the unscaled clock.
    Time::SetScale(0);

    source.pitch = 2;
    // The wait of 1 s and the clip's 1 s at double pitch end at 1.5 s, between the checks at 1.45
    // and 1.55.
    source.PlayDelayed(1);
    engine.RunSeconds(1.45);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    engine.RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
    source.SetObjectActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, IsHeardAsItsSettingsSay) {
    constexpr int SILENCE = 4;
    TestEngine engine({.sound = Sound::Loopback});
    AudioSource& source = SourceOfOneSecond(engine);
    // Without looping the tone could run out during the readings and pass for a mute.
    source.loop = true;
    source.dopplerLevel = 0;
    source.GetTransform().SetPosition({4, 0, 0});
    source.Play();
    const glm::ivec2 flat = Loudness(engine);
    EXPECT_GT(flat.x, 3000);
    EXPECT_NEAR(flat.x, flat.y, 50);

    source.spatialBlend = 1;
    const glm::ivec2 placed = Loudness(engine);
    EXPECT_GT(placed.y, 2 * placed.x);
    EXPECT_LT(placed.y, flat.y / 2);

    source.mute = true;
    EXPECT_LT(Loudness(engine).y, SILENCE);
    // Lifted first, so that the next silence can come from Stop alone.
    source.mute = false;
    source.Stop();
    EXPECT_LT(Loudness(engine).y, SILENCE);
}

TEST(AudioClip, ABrokenFileIsOneErrorThatNamesIt) {
    const TestEngine engine;
    const Testing::LogCapture log;
    engine.AddAsset("Broken.wav", "RIFF but nothing more");
    EXPECT_EQ(Resources::Load<AudioClip>("Broken"), nullptr);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Broken.wav")));
}

} // namespace
} // namespace Engine
