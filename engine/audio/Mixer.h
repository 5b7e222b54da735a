#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Names one playing sound; it goes stale when the sound ends or is stopped.
struct VoiceHandle {
    int index = -1;
    std::uint32_t generation = 0;

    [[nodiscard]] bool Valid() const { return index >= 0; }
};

/// Mixes the sounding voices into stereo samples, sample by sample, on the calling thread, so
/// the game decides when samples are made (in step with its own clock) and tests can check
/// every one. A fixed set of voices: when all sound, a further one is refused.
class Mixer {
public:
    static constexpr int kVoiceCount = 32;

    Mixer();

    /// Starts `clip` at `volume` (0 to 1), looping or once; an invalid handle when every voice is
    /// busy or there is no clip.
    VoiceHandle Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    /// Stops the voice at once; a stale handle does nothing.
    void Stop(VoiceHandle voice);
    [[nodiscard]] bool IsPlaying(VoiceHandle voice) const;
    void SetVolume(VoiceHandle voice, float volume);
    /// Scales everything mixed, 0 to 1.
    void SetMasterVolume(float volume) { masterVolume_ = volume; }
    [[nodiscard]] int SoundingCount() const;

    /// Writes `frames` stereo frames (left, right interleaved) of the mix into `out`, kept inside
    /// -1..1 by a soft limiter above 0.8, and moves every voice on by as much.
    void Mix(float* out, std::size_t frames);
    /// Moves every voice on by `frames` exactly as `Mix` would, without making samples: for when
    /// nothing listens, so sounds still end and channels still free up on time.
    void Advance(std::size_t frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0;
        float volume = 1.0f;
        bool loop = false;
        bool active = false;
        std::uint32_t generation = 0;
    };

    [[nodiscard]] const Voice* Find(VoiceHandle voice) const;
    static void Silence(Voice& voice);

    std::vector<Voice> voices_;
    float masterVolume_ = 1.0f;
};

}  // namespace engine
