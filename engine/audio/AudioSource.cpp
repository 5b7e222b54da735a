/*
 * Forwards to the mixer through the last voice's handle, which does nothing once stale.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Services.h"
#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    GetAudio().GetMixer().SetVolume(voice_, volume);
}

void AudioSource::Play() {
    Mixer& mixer = GetAudio().GetMixer();
    // Otherwise the old voice would play on with no handle to stop it.
    mixer.Stop(voice_);
    voice_ = mixer.Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    GetAudio().GetMixer().Stop(voice_);
    voice_ = {};
}

bool AudioSource::IsPlaying() const { return GetAudio().GetMixer().IsPlaying(voice_); }

}  // namespace engine
