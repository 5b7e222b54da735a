#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

/// A channel that plays one clip at a time through the mixer, once or looped.
class AudioSource : public Component {
public:
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    /// Takes effect at the next `Play`.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    [[nodiscard]] bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// Starts the clip from its beginning, stopping what this channel played before.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<const AudioClip> clip_;
    VoiceHandle voice_;
    float volume_ = 1.0f;
    bool loop_ = false;
};

}  // namespace engine
