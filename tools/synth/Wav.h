#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace orchard::synth {

/// The bytes of a WAV file holding `samples` (from -1 to 1; beyond is clamped) as 16-bit
/// little-endian mono PCM at kSampleRate.
[[nodiscard]] std::vector<std::uint8_t> EncodeWav(std::span<const float> samples);

/// Writes EncodeWav(samples) to `file`; throws std::runtime_error naming the file when it cannot.
void WriteWav(const std::filesystem::path& file, std::span<const float> samples);

}  // namespace orchard::synth
