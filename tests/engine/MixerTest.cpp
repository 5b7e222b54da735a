#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/Services.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/TemporaryFolder.h"

namespace {

std::shared_ptr<const engine::AudioClip> Clip(std::vector<float> samples) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples = std::move(samples);
    return clip;
}

std::vector<float> Mix(engine::Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, PlaysAClipOnceIntoBothChannelsThenFreesTheVoice) {
    engine::Mixer mixer;
    const engine::VoiceHandle voice = mixer.Play(Clip({0.5f, -0.25f}), 0.5f, false);
    ASSERT_TRUE(voice.Valid());
    EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{0.25f, 0.25f, -0.125f, -0.125f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.SoundingCount(), 0);
}

TEST(Mixer, LoopsWrapAndLoudSumsAreLimitedSmoothly) {
    engine::Mixer mixer;
    mixer.Play(Clip({0.1f, 0.2f}), 1.0f, true);
    mixer.Play(Clip({0.9f, 0.9f, 0.9f, 0.9f}), 1.0f, false);
    const std::vector<float> out = Mix(mixer, 4);
    EXPECT_GT(out[0], 0.9f);
    EXPECT_LT(out[2], 1.0f) << "0.2 + 0.9 stays inside full scale";
    EXPECT_GT(out[2], out[0]) << "and louder sums stay louder";
    const std::vector<float> later = Mix(mixer, 2);
    EXPECT_FLOAT_EQ(later[0], 0.1f) << "the loop goes on after the one-shot ended";
    EXPECT_FLOAT_EQ(later[2], 0.2f);
}

TEST(Mixer, RefusesAVoiceWhenAllSoundAndStaleHandlesDoNothing) {
    engine::Mixer mixer;
    const auto clip = Clip(std::vector<float>(100, 0.01f));
    const engine::VoiceHandle first = mixer.Play(clip, 1.0f, false);
    for (int i = 1; i < engine::Mixer::kVoiceCount; ++i) EXPECT_TRUE(mixer.Play(clip, 1.0f, false).Valid());
    EXPECT_FALSE(mixer.Play(clip, 1.0f, false).Valid());
    mixer.Stop(first);
    const engine::VoiceHandle reused = mixer.Play(clip, 1.0f, false);
    EXPECT_EQ(reused.index, first.index);
    mixer.Stop(first);
    EXPECT_TRUE(mixer.IsPlaying(reused)) << "the old handle names a sound that ended";
}

TEST(Audio, MixesExactlyTheFramesTheClockCoveredIntoTheOutputFile) {
    orchard::testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "run.wav";
    {
        engine::EngineOptions options;
        options.audioOutput = file;
        orchard::testing::EngineHarness harness(options);
        engine::GetAudio().GetMixer().Play(Clip(std::vector<float>(44100, 0.5f)), 1.0f, false);
        harness.StepFrames(60);
        EXPECT_EQ(engine::GetAudio().FramesRendered(), 44100) << "one second at 60 frames per second";
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44u + 44100u * 4u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    std::int16_t first = 0;
    std::memcpy(&first, bytes.data() + 44, sizeof first);
    EXPECT_EQ(first, 16384);
}
