/*
 * Returns the current pitch, then moves the glide on by a fixed ratio. Vibrato changes only the
 * returned value, so it does not build up in the glide.
 */
#include "tools/synth/PitchCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/SampleRate.h"

namespace orchard::synth {

PitchCurve::PitchCurve(const Note& note, const std::optional<Vibrato>& vibrato) : frequency_(note.frequency), vibrato_(vibrato) {
    // A noise note, with both pitches left at 0, also leaves here, before the division by its
    // frequency.
    if (note.glideTo == note.frequency) return;
    const double glideSamples = std::max(1.0, std::round(note.glideTime * kSampleRate));
    glideStep_ = std::pow(note.glideTo / note.frequency, 1.0 / glideSamples);
    glideLeft_ = static_cast<long>(glideSamples);
}

double PitchCurve::Next() {
    double frequency = frequency_;
    if (vibrato_) {
        const double t = static_cast<double>(sample_) / kSampleRate;
        // With a delay of 2 seconds, the wobble has a quarter of its depth at 0.5 seconds.
        const double grown = vibrato_->delay > 0.0 ? std::min(1.0, t / vibrato_->delay) : 1.0;
        const double semitones = vibrato_->depth * grown * std::sin(2.0 * std::numbers::pi * vibrato_->rate * t);
        frequency *= std::exp2(semitones / 12.0);
    }
    if (glideLeft_ > 0) {
        --glideLeft_;
        frequency_ *= glideStep_;
    }
    ++sample_;
    return frequency;
}

}  // namespace orchard::synth
