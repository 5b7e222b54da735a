#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class WavWriter;

/// The game's sound output: the mixer, the clips, and where the mixed samples go. Samples are
/// made once per frame for exactly the time the frame covered, so sound follows the game's clock:
/// to the device's queue in a window, to a WAV file when asked (headless included). When neither
/// listens, the voices move on without samples being made, so the game runs the same either way.
class Audio {
public:
    /// With `useDevice`, opens the system's audio device (one warning line and silence when
    /// there is none).
    explicit Audio(bool useDevice);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    [[nodiscard]] Mixer& GetMixer() { return mixer_; }
    /// The clip in a WAV file, loaded once and shared; nullptr (one error line) when unreadable.
    /// With neither a device nor a file to hear it, only its length is kept.
    std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file);
    /// Also writes everything mixed from now on to `file`; set before clips are loaded, so they
    /// keep their samples.
    void SetOutputFile(const std::filesystem::path& file);
    /// False once the output file could not be opened or written (one error line said why).
    [[nodiscard]] bool OutputFileOk() const;
    /// Finishes the output file (the sizes in its header) and closes it; false when any of it
    /// could not be written. Sound mixed later goes only to the device.
    bool CloseOutputFile();
    /// Engine side: mixes the samples from the last call up to `seconds` of unscaled time; with
    /// no device and no file it only moves the voices on by as much.
    void RenderUntil(double seconds);
    /// Stereo frames rendered since start, mixed or only advanced.
    [[nodiscard]] std::int64_t FramesRendered() const { return framesRendered_; }

private:
    void Send(std::size_t frames);

    Mixer mixer_;
    std::uint32_t device_ = 0;
    std::unique_ptr<WavWriter> file_;
    std::map<std::string, std::weak_ptr<const AudioClip>> clips_;
    std::vector<float> mixBuffer_;
    std::vector<std::int16_t> outputBuffer_;
    std::int64_t framesRendered_ = 0;
};

}  // namespace engine
