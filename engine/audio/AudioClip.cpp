/*
 * Decodes a WAV file through SDL into mono float samples at the mixer's rate, or only measures it,
 * freeing SDL's buffer on every path that got one.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, bool timeOnly) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &format, &buffer, &length) == nullptr) {
        Log::Error("Cannot load the sound {0}: {1}", file.string(), SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, kSampleRate) < 0) {
        Log::Error("Cannot convert the sound {0}: {1}", file.string(), SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // At the mixer's rate the length follows from the size alone; other rates are converted to
    // learn it exactly.
    if (timeOnly && format.freq == kSampleRate) {
        auto clip = std::make_shared<AudioClip>();
        // Bytes divided by the size of one source frame: 16-bit stereo takes 4, so 176400 bytes
        // count 44100 samples, one second.
        clip->timedLength = length / (SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
        SDL_FreeWAV(buffer);
        return clip;
    }
    // SDL converts in place, and the data may grow on the way by up to len_mult, so the buffer is
    // sized for the largest stage.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        Log::Error("Cannot convert the sound {0}: {1}", file.string(), SDL_GetError());
        return nullptr;
    }
    // SDL_ConvertAudio sets len_cvt; data already in the mixer's format skips that call and keeps
    // its own length.
    const int bytes = convert.needed ? convert.len_cvt : static_cast<int>(length);
    auto clip = std::make_shared<AudioClip>();
    clip->samples.resize(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
    return clip;
}

}  // namespace engine
