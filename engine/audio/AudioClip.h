#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// A sound in memory: mono samples from -1 to 1 at the mixer's rate. A clip loaded only to keep
/// time (nothing will hear it) has no samples, only its length.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;
    /// The length of a clip that keeps no samples, in samples.
    std::size_t timedLength = 0;

    /// In samples at the mixer's rate.
    [[nodiscard]] std::size_t Length() const { return samples.empty() ? timedLength : samples.size(); }
    [[nodiscard]] double Seconds() const { return static_cast<double>(Length()) / kSampleRate; }

    /// A WAV file converted to the mixer's format (stereo files are mixed down), or with
    /// `timeOnly` just its length in that format; nullptr and one error line when it cannot be read.
    [[nodiscard]] static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& file, bool timeOnly = false);
};

}  // namespace engine
