/*
 * Works out a note's frequency by way of its MIDI number: the letter gives semitones above C, the
 * accidental moves that by one, and the octave adds twelves.
 */
#include "tools/synth/NoteName.h"

#include <cmath>

namespace orchard::synth {

namespace {

constexpr int kA4Midi = 69;
constexpr double kA4Hz = 440.0;

std::optional<int> SemitonesAboveC(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<double> NoteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    const std::optional<int> natural = SemitonesAboveC(name.front());
    if (!natural) return std::nullopt;
    int semitone = *natural;
    if (name.size() == 3) {
        if (name[1] == '#') {
            ++semitone;
        } else if (name[1] == 'b') {
            --semitone;
        } else {
            return std::nullopt;
        }
    }
    const char octave = name.back();
    if (octave < '0' || octave > '9') return std::nullopt;
    // C4 gives 12 * 5 + 0 = 60 and A4 gives 69. An accidental may cross the octave: Cb4 gives 59,
    // the same as B3.
    const int midi = 12 * (octave - '0' + 1) + semitone;
    // Twelve semitones double the frequency, so A5, at 81, gives 880 Hz.
    return kA4Hz * std::exp2((midi - kA4Midi) / 12.0);
}

}  // namespace orchard::synth
