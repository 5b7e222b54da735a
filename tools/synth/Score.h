#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/synth/Events.h"
#include "tools/synth/Random.h"

namespace orchard::synth {

/// A note where the score puts it, in beats from the start, with its pattern's transposition and
/// volume applied.
struct ScoreNote {
    double at = 0.0;
    double length = 0.0;
    std::vector<double> pitches;
    std::optional<double> glideTo;
    std::optional<double> glideLength;
    double volume = 1.0;
};

/// The events that play a note, outermost first: the voice's event, then the event of every
/// pattern on the way down.
using PlayPath = std::vector<const Event*>;

/// Where the recipe writes the note at the end of `path`, after the events that played it there
/// ("voices[0].notes[2] > patterns.riff, token 3").
[[nodiscard]] std::string PlaceOf(const PlayPath& path);

/// The recipe's named patterns, and the expansion of the voices' events into the notes they play.
///
/// Everything is checked before anything is expanded, in time linear in the recipe: each pattern
/// is measured once (the notes one play of it sounds, and how deep it nests), so a recipe that
/// would play too much is refused without playing any of it.
class Score {
public:
    /// The most notes a whole recipe may play, each note of a chord counted.
    static constexpr std::int64_t kMostNotes = 1'000'000;
    /// The most patterns that may play inside each other, the outermost included.
    static constexpr std::size_t kDeepestNesting = 64;

    /// Receives each note in the order the events play it, with the path that played it.
    using NoteSink = std::function<void(const ScoreNote&, const PlayPath&)>;

    /// Reads the patterns object at `place` (`patterns` may be null). Throws RecipeError for a
    /// malformed pattern, one that plays a pattern that does not exist or plays itself, patterns
    /// nested more than kDeepestNesting deep, or one pattern playing more than kMostNotes notes.
    Score(const nlohmann::json* patterns, const std::string& place);

    /// Hands every note `events` (at `place`) play to `sink`, with patterns, repeats and
    /// transpositions worked out; `random` delays jittered repeats. Throws RecipeError, before
    /// handing out any note, when the events play a pattern that does not exist or would take the
    /// recipe, with the voices expanded before, past kMostNotes notes.
    void Expand(const nlohmann::json& events, const std::string& place, Random& random, const NoteSink& sink);

private:
    enum class Mark { Unvisited, Measuring, Measured };

    struct Pattern {
        std::string place;
        std::vector<Event> events;
        Mark mark = Mark::Unvisited;
        /// The notes one play of it sounds, saturated just past kMostNotes.
        std::int64_t notes = 0;
        /// Patterns nested in it, itself included.
        std::size_t depth = 0;
    };

    struct Placement {
        double at = 0.0;
        double transpose = 0.0;
        double volume = 1.0;
    };

    void Measure(Pattern& root);
    void Finish(Pattern& pattern);
    [[nodiscard]] Pattern& Played(const Event& event);
    [[nodiscard]] std::int64_t NotesOf(const Event& event);
    void Append(const std::vector<Event>& events, const Placement& from, Random& random, PlayPath& path, const NoteSink& sink) const;

    std::map<std::string, Pattern, std::less<>> patterns_;
    std::int64_t notesLeft_ = kMostNotes;
};

}  // namespace orchard::synth
