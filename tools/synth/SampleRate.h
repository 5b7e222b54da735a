#pragma once

namespace orchard::synth {

/// Every sound is rendered mono at the game mixer's rate, so clips load without resampling.
inline constexpr int kSampleRate = 44100;

}  // namespace orchard::synth
