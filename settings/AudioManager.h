#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Singleton.h"

namespace engine {
class AudioSource;
}

namespace orchard {

class VariableBool;

/// A sound as the designer lists it: the name callers ask for, and its file.
struct SoundData {
    std::string name;
    std::string file;
};

/// Plays the background music and the sound effects by name, and follows the music and sound
/// switches. Effects sound on a fixed set of channels: when all are busy a further effect is
/// dropped and none is cut short.
class AudioManager : public engine::Singleton<AudioManager> {
public:
    struct Setup {
        VariableBool* backgroundMusic = nullptr;
        VariableBool* sound = nullptr;
        std::vector<SoundData> sfx;
        std::vector<SoundData> bgm;
        int channels = 12;
        float sfxVolume = 0.8f;
        float bgmVolume = 0.6f;
    };

    explicit AudioManager(Setup setup) : setup_(std::move(setup)) {}

    /// Plays the music track of that name, looped; nothing while music is off.
    void PlayBGM(std::string_view name);
    void StopBGM();
    /// Plays the effect of that name once on a free channel; nothing while sound is off, for a
    /// name no sound carries, or when every channel is busy.
    void PlaySFX(std::string_view name);

    /// How many times the effect `name` started since start.
    [[nodiscard]] int PlayCount(std::string_view name) const;
    [[nodiscard]] bool IsBgmPlaying() const;
    [[nodiscard]] int BusyChannels() const;

protected:
    void OnSingletonAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct Sound {
        std::string name;
        std::shared_ptr<const engine::AudioClip> clip;
        // Kept beside the sound, so counting a play never allocates.
        int playCount = 0;
    };

    static std::vector<Sound> LoadSounds(const std::vector<SoundData>& list);
    void OnMusicSwitched(bool on);
    void OnSoundSwitched(bool on);

    Setup setup_;
    std::vector<Sound> sfx_;
    std::vector<Sound> bgm_;
    engine::AudioSource* bgmPlayer_ = nullptr;
    std::vector<engine::AudioSource*> sfxPlayer_;
    bool isSoundOn_ = true;
    bool isBgmOn_ = true;
};

}  // namespace orchard
