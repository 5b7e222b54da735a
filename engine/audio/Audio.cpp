#include "engine/audio/Audio.h"

#include <SDL.h>

#include <cmath>

#include "engine/audio/WavWriter.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Mixed in chunks of a tenth of a second, so a long frame needs no bigger buffer.
constexpr std::size_t kChunkFrames = AudioClip::kSampleRate / 10;
// More than this already waiting in the device means the game ran ahead of the speaker (a stall
// caught up); the old samples are dropped rather than heard late.
constexpr Uint32 kLongestQueueBytes = AudioClip::kSampleRate / 4 * 2 * sizeof(std::int16_t);

}  // namespace

Audio::Audio(bool useDevice) : mixBuffer_(kChunkFrames * 2), outputBuffer_(kChunkFrames * 2) {
    if (!useDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device: {0}", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        Log::Warning("No audio device: {0}", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

Audio::~Audio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

std::shared_ptr<const AudioClip> Audio::LoadClip(const std::filesystem::path& file) {
    const std::string key = file.lexically_normal().string();
    if (auto cached = clips_[key].lock()) return cached;
    // With nothing to hear them, clips only keep time, so their samples are never held.
    auto clip = AudioClip::LoadWav(file, device_ == 0 && !file_);
    if (clip) clips_[key] = clip;
    return clip;
}

void Audio::SetOutputFile(const std::filesystem::path& file) { file_ = std::make_unique<WavWriter>(file, AudioClip::kSampleRate); }

bool Audio::OutputFileOk() const { return !file_ || file_->Ok(); }

bool Audio::CloseOutputFile() {
    if (!file_) return true;
    const bool written = file_->Close();
    file_.reset();
    return written;
}

void Audio::RenderUntil(double seconds) {
    const auto target = static_cast<std::int64_t>(std::llround(seconds * AudioClip::kSampleRate));
    if (framesRendered_ >= target) return;
    if (device_ == 0 && !file_) {
        mixer_.Advance(static_cast<std::size_t>(target - framesRendered_));
        framesRendered_ = target;
        return;
    }
    while (framesRendered_ < target) {
        const auto frames = static_cast<std::size_t>(std::min<std::int64_t>(target - framesRendered_, kChunkFrames));
        mixer_.Mix(mixBuffer_.data(), frames);
        Send(frames);
        framesRendered_ += static_cast<std::int64_t>(frames);
    }
}

void Audio::Send(std::size_t frames) {
    for (std::size_t i = 0; i < frames * 2; ++i) outputBuffer_[i] = static_cast<std::int16_t>(std::lround(mixBuffer_[i] * 32767.0f));
    const std::span<const std::int16_t> samples(outputBuffer_.data(), frames * 2);
    if (file_) file_->Write(samples);
    if (device_ != 0) {
        if (SDL_GetQueuedAudioSize(device_) > kLongestQueueBytes) SDL_ClearQueuedAudio(device_);
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
    }
}

}  // namespace engine
