#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace orchard::synth {

/// A note as written, held for `length` beats. Pitches are in Hz: several make a chord, none is a
/// noise hit. `glideTo` slides the pitch there over `glideLength` beats (the held note when not set).
struct NoteEvent {
    std::vector<double> pitches;
    double length = 0.0;
    std::optional<double> glideTo;
    std::optional<double> glideLength;
};

/// Plays a named pattern from the event's time, moved by `transpose` semitones.
struct PatternEvent {
    std::string name;
    double transpose = 0.0;
};

/// A note or a pattern placed `at` a beat, played `repeat` times `every` beats apart, each time
/// delayed by a random part of `jitter` beats. `place` is where the recipe writes it.
struct Event {
    double at = 0.0;
    double volume = 1.0;
    int repeat = 1;
    double every = 0.0;
    double jitter = 0.0;
    std::variant<NoteEvent, PatternEvent> what;
    std::string place;
};

/// Reads a list of events: either a JSON array of event objects, or text for a line of notes that
/// follow each other ("C5:0.5 E5 G5 -:1 C5+E5+G5:2": each note, or chord of notes joined by "+",
/// with its length in beats after a colon, which carries over to the next when left out; "-" rests).
/// Throws RecipeError naming the place of what is wrong.
[[nodiscard]] std::vector<Event> ParseEvents(const nlohmann::json& events, const std::string& place);

}  // namespace orchard::synth
