#pragma once

#include "tools/synth/Recipe.h"

namespace orchard::synth {

/// The gentle (6 dB per octave) filter of one note, its cutoff moving as the voice's Filter says.
class OnePoleFilter {
public:
    /// `held` is how long the note is held: the sweep's length when the filter names none.
    OnePoleFilter(const Filter& filter, double held);

    double Process(double input);

private:
    Filter::Kind kind_;
    double cutoff_;
    double sweepStep_;
    long sweepLeft_;
    double coefficient_;
    double state_ = 0.0;
};

}  // namespace orchard::synth
