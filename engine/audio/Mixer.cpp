#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Several loud sounds at once (the fanfares of a big merge) would clip; above this level the mix
// bends smoothly towards full scale instead, and below it passes untouched.
constexpr float kLimiterKnee = 0.8f;

float Limit(float sample) {
    const float level = std::abs(sample);
    if (level <= kLimiterKnee) return sample;
    const float over = (level - kLimiterKnee) / (1.0f - kLimiterKnee);
    return std::copysign(kLimiterKnee + (1.0f - kLimiterKnee) * std::tanh(over), sample);
}

}  // namespace

Mixer::Mixer() : voices_(kVoiceCount) {}

VoiceHandle Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->Length() == 0) return {};
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (voice.active) continue;
        voice.clip = std::move(clip);
        voice.position = 0;
        voice.volume = volume;
        voice.loop = loop;
        voice.active = true;
        ++voice.generation;
        return {static_cast<int>(i), voice.generation};
    }
    return {};
}

const Mixer::Voice* Mixer::Find(VoiceHandle voice) const {
    if (voice.index < 0 || voice.index >= static_cast<int>(voices_.size())) return nullptr;
    const Voice& found = voices_[static_cast<std::size_t>(voice.index)];
    return found.active && found.generation == voice.generation ? &found : nullptr;
}

void Mixer::Stop(VoiceHandle voice) {
    if (Find(voice) != nullptr) Silence(voices_[static_cast<std::size_t>(voice.index)]);
}

void Mixer::Silence(Voice& voice) {
    voice.active = false;
    voice.clip.reset();
}

bool Mixer::IsPlaying(VoiceHandle voice) const { return Find(voice) != nullptr; }

void Mixer::SetVolume(VoiceHandle voice, float volume) {
    if (Find(voice) != nullptr) voices_[static_cast<std::size_t>(voice.index)].volume = volume;
}

int Mixer::SoundingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    for (Voice& voice : voices_) {
        if (!voice.active) continue;
        const std::vector<float>& samples = voice.clip->samples;
        const float gain = voice.volume * masterVolume_;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            if (voice.position >= samples.size()) {
                if (!voice.loop) {
                    Silence(voice);
                    break;
                }
                voice.position = 0;
            }
            const float sample = samples[voice.position++] * gain;
            out[frame * 2] += sample;
            out[frame * 2 + 1] += sample;
        }
    }
    for (std::size_t i = 0; i < frames * 2; ++i) out[i] = Limit(out[i]);
}

void Mixer::Advance(std::size_t frames) {
    for (Voice& voice : voices_) {
        if (!voice.active) continue;
        const std::size_t length = voice.clip->Length();
        if (voice.position + frames <= length) {
            voice.position += frames;
        } else if (!voice.loop) {
            // Mix lets a sound that ended exactly on the last frame sound until the next one is asked for.
            Silence(voice);
        } else {
            // Mix wraps to 0 only when the next sample is due, so a loop sits at 1..length after playing.
            voice.position = (voice.position + frames - length - 1) % length + 1;
        }
    }
}

}  // namespace engine
