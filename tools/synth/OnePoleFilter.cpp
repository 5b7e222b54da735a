/*
 * Smooths the input with a one-pole low-pass, and gets the high-pass by subtracting that result
 * from the input. While a sweep lasts, each sample multiplies the cutoff by a fixed ratio and
 * works out the coefficient anew.
 */
#include "tools/synth/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/SampleRate.h"

namespace orchard::synth {

namespace {

double Coefficient(double cutoff) { return 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSampleRate); }

}  // namespace

OnePoleFilter::OnePoleFilter(const Filter& filter, double held)
    : kind_(filter.kind), cutoff_(filter.cutoff), coefficient_(Coefficient(filter.cutoff)) {
    // At least one sample, so the division below is never by zero.
    const double sweepSamples = std::max(1.0, std::round(filter.sweep.value_or(held) * kSampleRate));
    sweepLeft_ = filter.to == filter.cutoff ? 0 : static_cast<long>(sweepSamples);
    // From 1000 to 4000 Hz in 2 samples the ratio is 2, giving 2000 and then 4000.
    sweepStep_ = std::pow(filter.to / filter.cutoff, 1.0 / sweepSamples);
}

double OnePoleFilter::Process(double input) {
    if (sweepLeft_ > 0) {
        --sweepLeft_;
        cutoff_ *= sweepStep_;
        coefficient_ = Coefficient(cutoff_);
    }
    state_ += coefficient_ * (input - state_);
    // Snapping to zero keeps a dying state out of denormals.
    if (std::abs(state_) < kInaudible) state_ = 0.0;
    return kind_ == Filter::Kind::LowPass ? state_ : input - state_;
}

}  // namespace orchard::synth
