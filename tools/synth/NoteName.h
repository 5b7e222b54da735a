#pragma once

#include <optional>
#include <string_view>

namespace orchard::synth {

/// The frequency in Hz of a note named as musicians write it: a letter from A to G, an optional
/// sharp (#) or flat (b), and an octave from 0 to 9 ("C5", "F#4", "Bb3"); equal temperament with
/// A4 at 440 Hz. Nothing for a name that is not a note.
[[nodiscard]] std::optional<double> NoteFrequency(std::string_view name);

}  // namespace orchard::synth
