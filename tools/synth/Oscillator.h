#pragma once

#include <cstdint>

#include "tools/synth/Random.h"
#include "tools/synth/Recipe.h"

namespace orchard::synth {

/// The waveform of one note, sample by sample. Square and saw are band-limited at their edges
/// (PolyBLEP), so high notes do not fold back into harsh tones; a square of any duty is kept free
/// of DC, so its envelope does not thump. Noise is white and comes from `noiseSeed`.
class Oscillator {
public:
    Oscillator(Wave wave, double duty, std::uint64_t noiseSeed);

    /// The next sample, about -1 to 1, at `frequency` Hz (noise ignores it).
    double Next(double frequency);

private:
    double Shape(double step);

    Wave wave_;
    double duty_;
    double phase_ = 0.0;
    Random noise_;
};

}  // namespace orchard::synth
