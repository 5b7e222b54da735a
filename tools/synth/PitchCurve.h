#pragma once

#include <optional>

#include "tools/synth/Recipe.h"

namespace orchard::synth {

/// A note's pitch sample by sample: its exponential glide, with the voice's vibrato on top.
class PitchCurve {
public:
    PitchCurve(const Note& note, const std::optional<Vibrato>& vibrato);

    /// The pitch in Hz for this sample; the next call gives the next sample's.
    double Next();

private:
    double frequency_;
    double glideStep_ = 1.0;
    long glideLeft_ = 0;
    std::optional<Vibrato> vibrato_;
    long sample_ = 0;
};

}  // namespace orchard::synth
