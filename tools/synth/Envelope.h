#pragma once

#include "tools/synth/Recipe.h"

namespace orchard::synth {

/// The envelope's level `t` seconds into a note held for `held` seconds: 0 when the note starts,
/// and 0 again when its release ends at `held` + release, so no note starts or stops with a click.
[[nodiscard]] double EnvelopeLevel(const Envelope& envelope, double held, double t);

}  // namespace orchard::synth
