#pragma once

namespace orchard::synth {

/// Every sound is rendered mono at the game mixer's rate, so clips load without resampling.
inline constexpr int kSampleRate = 44100;

/// Far below anything 16 bits can hold: a level under it is silence.
inline constexpr double kInaudible = 1e-20;

}  // namespace orchard::synth
