/*
 * Runs the audio manager on a headless engine with generated tones, checking that music and
 * effects obey their switches and that effects share a fixed set of channels. The tones must be on
 * disk before the engine starts with their folder as an asset folder. The manager gets pointers to
 * the two switches and follows later changes to them. Sound advances only as the harness steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavWriter.h"
#include "framework/Variables.h"
#include "settings/AudioManager.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/TemporaryFolder.h"

namespace {

/// An audio manager over two short effects and a music track written to a folder of its own,
/// with two effect channels, on a headless engine.
class AudioManagerFixture : public ::testing::Test {
protected:
    // Order matters: the tones are written first, then the harness is built over their folder,
    // then the manager is spawned. The closing frame is the one on which the music starts.
    AudioManagerFixture() {
        WriteTone("blip.wav", 0.1);
        WriteTone("long.wav", 2.0);
        WriteTone("music.wav", 5.0);
        engine::EngineOptions options;
        options.assetFolders = {sounds.Path()};
        harness = std::make_unique<orchard::testing::EngineHarness>(options);
        orchard::AudioManager::Setup setup;
        setup.backgroundMusic = &music;
        setup.sound = &sound;
        setup.sfx = {{"blip", "blip.wav"}, {"long", "long.wav"}};
        setup.bgm = {{"BGM", "music.wav"}};
        setup.channels = 2;
        audio = &harness->Spawn<orchard::AudioManager>("Audio", setup);
        harness->StepFrames(1);
    }

    void WriteTone(const char* name, double seconds) {
        engine::WavWriter writer(sounds.Path() / name, engine::AudioClip::kSampleRate);
        // Two values for each moment of sound, so the count is doubled after the cast and stays
        // even. 1000 is a constant level that is not silence.
        const std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate) * 2, 1000);
        writer.Write(samples);
    }

    // Members are destroyed in reverse, so the harness with its manager goes before the switches
    // the manager points to and before the folder.
    orchard::testing::TemporaryFolder sounds;
    orchard::VariableBool music{true};
    orchard::VariableBool sound{true};
    std::unique_ptr<orchard::testing::EngineHarness> harness;
    // Owned by the harness; valid only while that lives.
    orchard::AudioManager* audio = nullptr;
};

}  // namespace

TEST_F(AudioManagerFixture, MusicStartsOnTheFirstFrameAndFollowsItsSwitch) {
    EXPECT_TRUE(audio->IsBgmPlaying());
    music.SetValue(false);
    EXPECT_FALSE(audio->IsBgmPlaying()) << "switching music off stops it at once";
    audio->PlayBGM("BGM");
    harness->StepFrames(10);
    EXPECT_FALSE(audio->IsBgmPlaying()) << "asking for music while it is off does nothing";
    // Turning the switch back on is enough; no further PlayBGM is needed.
    music.SetValue(true);
    EXPECT_TRUE(audio->IsBgmPlaying());
}

TEST_F(AudioManagerFixture, EffectsAreDroppedWhileSoundIsOffAndNotReplayedLater) {
    sound.SetValue(false);
    audio->PlaySFX("blip");
    sound.SetValue(true);
    harness->StepFrames(1);
    // The step after switching on would give a queued effect its chance to sound; none does.
    EXPECT_EQ(audio->PlayCount("blip"), 0);
    EXPECT_EQ(audio->BusyChannels(), 0);
    // An unknown name takes no channel and does no harm, even with the sound on.
    audio->PlaySFX("unknown");
    EXPECT_EQ(audio->BusyChannels(), 0);
}

// Builds its own engine, because the fixture's switches start on and its music is already playing
// when a test begins.
TEST(AudioManager, SwitchesThatStartOffAreObeyedFromTheStart) {
    orchard::testing::TemporaryFolder sounds;
    {
        // The inner block destroys the writer before the engine is started over the folder.
        engine::WavWriter writer(sounds.Path() / "blip.wav", engine::AudioClip::kSampleRate);
        writer.Write(std::vector<std::int16_t>(2000, 1000));
    }
    orchard::VariableBool music{false};
    orchard::VariableBool sound{false};
    engine::EngineOptions options;
    options.assetFolders = {sounds.Path()};
    orchard::testing::EngineHarness harness(options);
    orchard::AudioManager::Setup setup;
    setup.backgroundMusic = &music;
    setup.sound = &sound;
    setup.sfx = {{"blip", "blip.wav"}};
    setup.bgm = {{"BGM", "blip.wav"}};
    auto& audio = harness.Spawn<orchard::AudioManager>("Audio", setup);
    harness.StepFrames(1);
    audio.PlaySFX("blip");
    audio.PlayBGM("BGM");
    EXPECT_EQ(audio.BusyChannels(), 0);
    EXPECT_FALSE(audio.IsBgmPlaying());
}

TEST_F(AudioManagerFixture, AFullSetOfChannelsDropsTheNextEffectAndCutsNoneShort) {
    // Two effects of 2.0 seconds fill both channels, so the short one finds none free.
    audio->PlaySFX("long");
    audio->PlaySFX("long");
    audio->PlaySFX("blip");
    EXPECT_EQ(audio->PlayCount("blip"), 0);
    EXPECT_EQ(audio->BusyChannels(), 2);
    harness->StepSeconds(1.0);
    EXPECT_EQ(audio->BusyChannels(), 2) << "the sounding effects play on";
    // 1.0 + 1.1 = 2.1 seconds have now passed, more than the 2.0 the effects last, so both
    // channels are free. The count of 1 shows that the dropped effect was neither counted nor kept
    // for later.
    harness->StepSeconds(1.1);
    audio->PlaySFX("blip");
    EXPECT_EQ(audio->PlayCount("blip"), 1);
}
