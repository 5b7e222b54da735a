/*
 * Tests the mixer by playing short clips with known samples and comparing the output, then tests
 * the audio service that drives a mixer from the engine's clock. A mixer moves its voices on
 * either by mixing into a buffer or by advancing without output, and the parameterised test holds
 * both ways to the same result. The service tests need a live harness, because GetAudio reaches
 * the running engine. They count audio frames against stepped video frames, with or without an
 * output file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <ostream>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/WavWriter.h"
#include "engine/Services.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/TemporaryFolder.h"

namespace {

// One value per frame: the mixer copies it to both channels, so the number of samples is also the
// clip's length in frames.
std::shared_ptr<const engine::AudioClip> Clip(std::vector<float> samples) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples = std::move(samples);
    return clip;
}

// The output interleaves left and right, two floats per frame. Index 0 is the left value of frame
// 0 and index 2 that of frame 1.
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
    // Each sample is scaled by the volume, 0.5 * 0.5 = 0.25 and -0.25 * 0.5 = -0.125. The third
    // frame lies past the end and is silent, and the voice is free again by the time Mix returns.
    EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{0.25f, 0.25f, -0.125f, -0.125f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.SoundingCount(), 0);
}

TEST(Mixer, LoopsWrapAndLoudSumsAreLimitedSmoothly) {
    engine::Mixer mixer;
    mixer.Play(Clip({0.1f, 0.2f}), 1.0f, true);
    mixer.Play(Clip({0.9f, 0.9f, 0.9f, 0.9f}), 1.0f, false);
    // The raw sums are 0.1 + 0.9 = 1.0 in frame 0 and 0.2 + 0.9 = 1.1 in frame 1. Hard clipping
    // would make both equal, so the test asks for an order and not for exact values.
    const std::vector<float> out = Mix(mixer, 4);
    EXPECT_GT(out[0], 0.9f);
    EXPECT_LT(out[2], 1.0f) << "0.2 + 0.9 stays inside full scale";
    EXPECT_GT(out[2], out[0]) << "and louder sums stay louder";
    // Four frames are two full rounds of the two-sample loop, so it starts again at 0.1. Alone it
    // is quiet enough to pass the limiter unchanged.
    const std::vector<float> later = Mix(mixer, 2);
    EXPECT_FLOAT_EQ(later[0], 0.1f) << "the loop goes on after the one-shot ended";
    EXPECT_FLOAT_EQ(later[2], 0.2f);
}

TEST(Mixer, RefusesAVoiceWhenAllSoundAndStaleHandlesDoNothing) {
    engine::Mixer mixer;
    const auto clip = Clip(std::vector<float>(100, 0.01f));
    const engine::VoiceHandle first = mixer.Play(clip, 1.0f, false);
    // Counting starts at 1 because the first voice is already taken. Nothing is mixed in this
    // test, so no clip can end and free a voice by itself.
    for (int i = 1; i < engine::Mixer::kVoiceCount; ++i) EXPECT_TRUE(mixer.Play(clip, 1.0f, false).Valid());
    EXPECT_FALSE(mixer.Play(clip, 1.0f, false).Valid());
    mixer.Stop(first);
    const engine::VoiceHandle reused = mixer.Play(clip, 1.0f, false);
    // Both handles carry the same index, so the index alone cannot tell the old sound from the new
    // one, and a stale Stop has to be recognised by something else in the handle.
    EXPECT_EQ(reused.index, first.index);
    mixer.Stop(first);
    EXPECT_TRUE(mixer.IsPlaying(reused)) << "the old handle names a sound that ended";
}

// The spans are frame counts applied one after another to the same voices, not separate runs.
// PrintTo makes a failure show the case's name.
struct AdvanceCase {
    const char* name;
    std::size_t clipLength;
    bool loop;
    std::vector<std::size_t> spans;

    friend void PrintTo(const AdvanceCase& c, std::ostream* out) { *out << c.name; }
};

class MixerAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(MixerAdvance, MovesVoicesOnExactlyAsMixingDoes) {
    const AdvanceCase& param = GetParam();
    std::vector<float> ramp(param.clipLength);
    // Every sample is different and none is zero, so a voice that is off by even one frame gives
    // different output.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.001f * static_cast<float>(i + 1);
    const auto clip = Clip(ramp);
    // The second clip is twice as long plus one, 11 frames for a clip of 5, so it ends at another
    // moment than the first and moves SoundingCount separately.
    const auto other = Clip(std::vector<float>(param.clipLength * 2 + 1, 0.01f));
    engine::Mixer mixed;
    engine::Mixer advanced;
    const engine::VoiceHandle mixedVoice = mixed.Play(clip, 1.0f, param.loop);
    mixed.Play(other, 0.5f, false);
    const engine::VoiceHandle advancedVoice = advanced.Play(clip, 1.0f, param.loop);
    advanced.Play(other, 0.5f, false);
    for (const std::size_t frames : param.spans) {
        Mix(mixed, frames);
        advanced.Advance(frames);
        ASSERT_EQ(advanced.IsPlaying(advancedVoice), mixed.IsPlaying(mixedVoice)) << "after " << frames << " frames";
        ASSERT_EQ(advanced.SoundingCount(), mixed.SoundingCount());
    }
    // Three frames more than the clip's length make a loop wrap inside the comparison, and a
    // finished one-shot show silence.
    EXPECT_EQ(Mix(advanced, param.clipLength + 3), Mix(mixed, param.clipLength + 3)) << "the same samples come next";
}

// The spans aim at the borders: 2 + 3 lands exactly on the end of 5, and a span of 0 must change
// nothing. For the loop of 3, position 2 plus 11 frames is 13, which wraps four times and leaves
// position 1.
INSTANTIATE_TEST_SUITE_P(Spans, MixerAdvance,
                         ::testing::Values(AdvanceCase{"OnceEndingOnTheLastFrame", 5, false, {2, 3, 0, 1}},
                                           AdvanceCase{"OncePastTheEnd", 5, false, {4, 7}},
                                           AdvanceCase{"LoopWrappingOnItsLength", 5, true, {5, 5, 1, 0, 4}},
                                           AdvanceCase{"LoopWrappingManyTimes", 3, true, {2, 11, 7, 1}}),
                         [](const ::testing::TestParamInfo<AdvanceCase>& info) { return info.param.name; });

TEST(Audio, WithoutDeviceOrFileSoundsStillEndOnTime) {
    orchard::testing::EngineHarness harness;
    engine::Mixer& mixer = engine::GetAudio().GetMixer();
    // A video frame at 60 per second covers 44100 / 60 = 735 audio frames, so 30 of them cover
    // 22050, the clip's whole length. The voice still counts as playing then and is gone one frame
    // later.
    const engine::VoiceHandle voice = mixer.Play(Clip(std::vector<float>(44100 / 2, 0.5f)), 1.0f, false);
    harness.StepFrames(30);
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "half a second of frames covers the clip exactly";
    harness.StepFrames(1);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(engine::GetAudio().FramesRendered(), 44100 * 31 / 60);
}

TEST(Audio, MixesExactlyTheFramesTheClockCoveredIntoTheOutputFile) {
    orchard::testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "run.wav";
    {
        // The block destroys the harness before the file is opened for reading, so the output is
        // finished by then.
        engine::EngineOptions options;
        options.audioOutput = file;
        orchard::testing::EngineHarness harness(options);
        engine::GetAudio().GetMixer().Play(Clip(std::vector<float>(44100, 0.5f)), 1.0f, false);
        harness.StepFrames(60);
        EXPECT_EQ(engine::GetAudio().FramesRendered(), 44100) << "one second at 60 frames per second";
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A 44-byte header is followed by 44100 frames of two channels with two bytes each, 176444
    // bytes in all.
    ASSERT_EQ(bytes.size(), 44u + 44100u * 4u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    std::int16_t first = 0;
    // Copying avoids reading a 16-bit value from a char buffer that may not be aligned for it. The
    // bytes are taken in the machine's own order, which matches the little-endian file only on a
    // little-endian machine.
    std::memcpy(&first, bytes.data() + 44, sizeof first);
    EXPECT_EQ(first, 16384);
}

// Headless runs without a sound file hear nothing: their clips keep time without their samples,
// which for the music alone are megabytes.
TEST(Audio, ClipsThatNothingHearsKeepOnlyTheirLength) {
    const orchard::testing::TemporaryFolder folder;
    const std::filesystem::path tone = folder.Path() / "tone.wav";
    {
        // The writer gets its own block so that the file is closed before it is loaded. It takes
        // interleaved stereo, so 22050 * 2 values make 22050 frames.
        engine::WavWriter writer(tone, engine::AudioClip::kSampleRate);
        writer.Write(std::vector<std::int16_t>(22050 * 2, 1000));
    }
    {
        // This harness ends before the recording one starts, so GetAudio means one engine at a
        // time.
        orchard::testing::EngineHarness silent;
        const auto clip = engine::GetAudio().LoadClip(tone);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->samples.empty());
        EXPECT_EQ(clip->Length(), 22050u);
    }
    engine::EngineOptions options;
    options.audioOutput = folder.Path() / "heard.wav";
    orchard::testing::EngineHarness recording(options);
    // Loading again under the second engine matters, because whether samples are kept is settled
    // by the engine that loads the clip.
    const auto clip = engine::GetAudio().LoadClip(tone);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples.size(), 22050u) << "a file listens, so the samples are kept";
}
