#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// A sound in memory: mono samples from -1 to 1 at the mixer's rate.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;

    [[nodiscard]] double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

    /// A WAV file converted to the mixer's format (stereo files are mixed down); nullptr and one
    /// error line when it cannot be read.
    [[nodiscard]] static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& file);
};

}  // namespace engine
