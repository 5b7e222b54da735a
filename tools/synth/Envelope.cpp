#include "tools/synth/Envelope.h"

namespace orchard::synth {

namespace {

// Falls fast and then ever slower, as a plucked or struck sound does, and lands without a corner.
double Fall(double x) {
    const double left = 1.0 - x;
    return left * left * left;
}

double HeldLevel(const Envelope& envelope, double t) {
    if (t < envelope.attack) return t / envelope.attack;
    const double intoDecay = t - envelope.attack;
    if (intoDecay < envelope.decay) return envelope.sustain + (1.0 - envelope.sustain) * Fall(intoDecay / envelope.decay);
    return envelope.sustain;
}

}  // namespace

double EnvelopeLevel(const Envelope& envelope, double held, double t) {
    if (t <= held) return HeldLevel(envelope, t);
    const double intoRelease = (t - held) / envelope.release;
    // A note let go during its attack or decay fades from wherever it had got to.
    return intoRelease >= 1.0 ? 0.0 : HeldLevel(envelope, held) * Fall(intoRelease);
}

}  // namespace orchard::synth
