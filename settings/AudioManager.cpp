/*
 * Loads named clips and plays them through audio sources added to its own object: one looping
 * source for music and a pool of channels for effects. Waking up must come first, since it reads
 * the switches, loads the clips and creates the sources that everything later uses. While enabled
 * it listens to the switches, whose handlers move two flags; PlayBGM and PlaySFX test those flags
 * before they touch a source.
 */
#include "settings/AudioManager.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "framework/Variables.h"

namespace orchard {

std::vector<AudioManager::Sound> AudioManager::LoadSounds(const std::vector<SoundData>& list) {
    std::vector<Sound> sounds;
    for (const SoundData& entry : list) {
        const std::filesystem::path file = engine::GetApplication().FindAsset(entry.file);
        // A file that is not found keeps its entry with a null clip, so its name still exists but
        // PlaySFX passes over it.
        sounds.push_back({entry.name, file.empty() ? nullptr : engine::GetAudio().LoadClip(file)});
    }
    return sounds;
}

void AudioManager::OnSingletonAwake() {
    // Taken from the switches once, so a switch that starts off is obeyed from the first sound;
    // from then on only their change events move the flags.
    isBgmOn_ = setup_.backgroundMusic == nullptr || setup_.backgroundMusic->Value();
    isSoundOn_ = setup_.sound == nullptr || setup_.sound->Value();
    sfx_ = LoadSounds(setup_.sfx);
    bgm_ = LoadSounds(setup_.bgm);
    bgmPlayer_ = &GetObject().AddComponent<engine::AudioSource>();
    bgmPlayer_->SetLoop(true);
    bgmPlayer_->SetVolume(setup_.bgmVolume);
    // The pool is never enlarged later, so this count caps how many effects can sound at once; at
    // 0 every effect is dropped.
    for (int i = 0; i < setup_.channels; ++i) {
        auto& channel = GetObject().AddComponent<engine::AudioSource>();
        channel.SetVolume(setup_.sfxVolume);
        sfxPlayer_.push_back(&channel);
    }
}

void AudioManager::OnEnable() {
    if (setup_.backgroundMusic) setup_.backgroundMusic->OnValueChanged().AddListener<&AudioManager::OnMusicSwitched>(this);
    if (setup_.sound) setup_.sound->OnValueChanged().AddListener<&AudioManager::OnSoundSwitched>(this);
}

void AudioManager::OnDisable() {
    // The listener is bound to this object, so it must be removed with the same method and pointer
    // that OnEnable added.
    if (setup_.backgroundMusic) setup_.backgroundMusic->OnValueChanged().RemoveListener<&AudioManager::OnMusicSwitched>(this);
    if (setup_.sound) setup_.sound->OnValueChanged().RemoveListener<&AudioManager::OnSoundSwitched>(this);
}

void AudioManager::Start() {
    if (setup_.backgroundMusic && setup_.backgroundMusic->Value()) {
        PlayBGM("BGM");
    } else {
        StopBGM();
    }
}

void AudioManager::PlayBGM(std::string_view name) {
    if (!isBgmOn_ || bgmPlayer_ == nullptr) return;
    // Every entry of the name is put on the channel in turn: the last one plays.
    for (const Sound& track : bgm_) {
        if (track.name != name) continue;
        bgmPlayer_->SetClip(track.clip);
        bgmPlayer_->Play();
    }
}

void AudioManager::StopBGM() {
    if (bgmPlayer_) bgmPlayer_->Stop();
}

void AudioManager::PlaySFX(std::string_view name) {
    if (!isSoundOn_) return;
    // The first entry of a name wins here, unlike in PlayBGM, and PlayCount searches the same way,
    // so both reach the same counter.
    const auto sound = std::find_if(sfx_.begin(), sfx_.end(), [name](const Sound& s) { return s.name == name; });
    if (sound == sfx_.end() || !sound->clip) return;
    const auto channel = std::find_if(sfxPlayer_.begin(), sfxPlayer_.end(), [](const engine::AudioSource* c) { return !c->IsPlaying(); });
    if (channel == sfxPlayer_.end()) return;
    (*channel)->SetClip(sound->clip);
    (*channel)->Play();
    // Counted only once a channel has started, so effects dropped for a busy pool, a null clip or
    // sound being off leave the count alone.
    ++sound->playCount;
}

int AudioManager::PlayCount(std::string_view name) const {
    const auto sound = std::find_if(sfx_.begin(), sfx_.end(), [name](const Sound& s) { return s.name == name; });
    return sound == sfx_.end() ? 0 : sound->playCount;
}

bool AudioManager::IsBgmPlaying() const { return bgmPlayer_ && bgmPlayer_->IsPlaying(); }

// Counts effect channels only; the music source is not in the pool.
int AudioManager::BusyChannels() const {
    return static_cast<int>(std::count_if(sfxPlayer_.begin(), sfxPlayer_.end(), [](const engine::AudioSource* c) { return c->IsPlaying(); }));
}

void AudioManager::OnMusicSwitched(bool on) {
    isBgmOn_ = on;
    if (on) {
        PlayBGM("BGM");
    } else {
        StopBGM();
    }
}

// Only gates new effects: those already sounding play to their end, whereas switching music off
// stops it at once.
void AudioManager::OnSoundSwitched(bool on) { isSoundOn_ = on; }

}  // namespace orchard
