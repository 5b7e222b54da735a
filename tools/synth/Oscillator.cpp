/*
 * Makes each sample from a phase that runs from 0 to 1 over a cycle. Next shapes the current phase
 * before moving it on, so a note starts at phase 0.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/synth/SampleRate.h"

namespace orchard::synth {

namespace {

// The correction that rounds off a jump of 2 at phase 0 over one sample on either side.
double PolyBlep(double phase, double step) {
    // Just after the jump: at phase 0 this gives -1, which pulls a square's 1 to the midpoint, 0.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// One subtraction is enough only while a step stays below a whole cycle.
double Wrapped(double phase) { return phase >= 1.0 ? phase - 1.0 : phase; }

}  // namespace

Oscillator::Oscillator(Wave wave, double duty, std::uint64_t noiseSeed) : wave_(wave), duty_(duty), noise_(noiseSeed) {}

double Oscillator::Next(double frequency) {
    const double step = frequency / kSampleRate;
    const double sample = Shape(step);
    phase_ = Wrapped(phase_ + step);
    return sample;
}

double Oscillator::Shape(double step) {
    switch (wave_) {
        case Wave::Sine: return std::sin(2.0 * std::numbers::pi * phase_);
        case Wave::Triangle:
            if (phase_ < 0.25) return 4.0 * phase_;
            if (phase_ < 0.75) return 2.0 - 4.0 * phase_;
            return 4.0 * phase_ - 4.0;
        case Wave::Square: {
            const double naive = phase_ < duty_ ? 1.0 : -1.0;
            // The square rises at phase 0 and falls at the duty; the second call shifts the phase
            // so that the fall lies at 0.
            const double edges = PolyBlep(phase_, step) - PolyBlep(Wrapped(phase_ + 1.0 - duty_), step);
            // A duty of 0.25 averages -0.5, so taking that away leaves levels of 1.5 and -0.5.
            return naive + edges - (2.0 * duty_ - 1.0);
        }
        case Wave::Saw: return 2.0 * phase_ - 1.0 - PolyBlep(phase_, step);
        case Wave::Noise: break;
    }
    return noise_.Signed();
}

}  // namespace orchard::synth
