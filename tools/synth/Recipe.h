#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orchard::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A note's loudness over its life, in seconds. It rises from silence over `attack`, falls to
/// `sustain` (0 to 1) over `decay`, holds while the note is held and falls back to silence over
/// `release` once the note is let go.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.05;
};

/// A one-pole filter whose cutoff moves exponentially from `cutoff` to `to` (Hz) over `sweep`
/// seconds, or over the whole held note when `sweep` is not set, and stays there.
struct Filter {
    enum class Kind { LowPass, HighPass };
    Kind kind = Kind::LowPass;
    double cutoff = 0.0;
    double to = 0.0;
    std::optional<double> sweep;
};

/// A pitch wobble of `depth` semitones at `rate` Hz that grows in over the note's first `delay` seconds.
struct Vibrato {
    double rate = 0.0;
    double depth = 0.0;
    double delay = 0.0;
};

/// One note as it sounds, in seconds: held for `length`, then released. The pitch slides
/// exponentially from `frequency` to `glideTo` over `glideTime` (a noise note has no pitch).
struct Note {
    double start = 0.0;
    double length = 0.0;
    double frequency = 0.0;
    double glideTo = 0.0;
    double glideTime = 0.0;
    double volume = 1.0;
};

struct Voice {
    Wave wave = Wave::Sine;
    double duty = 0.5;
    Envelope envelope;
    std::optional<Filter> filter;
    std::optional<Vibrato> vibrato;
    double volume = 1.0;
    std::vector<Note> notes;
};

/// A sound ready to render. A loop lasts exactly `loopSeconds`, and what sounds past its end is
/// heard again from its start, as it will be when the game plays it round and round.
struct Recipe {
    std::vector<Voice> voices;
    std::optional<double> loopSeconds;
    double peakDb = -1.0;
    std::uint64_t seed = 1;
};

}  // namespace orchard::synth
