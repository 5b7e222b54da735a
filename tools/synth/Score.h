#pragma once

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
/// volume applied. `place` is where the recipe writes it, after the events that played it there
/// ("voices[0].notes[2] > patterns.riff, token 3").
struct ScoreNote {
    double at = 0.0;
    double length = 0.0;
    std::vector<double> pitches;
    std::optional<double> glideTo;
    std::optional<double> glideLength;
    double volume = 1.0;
    std::string place;
};

/// The recipe's named patterns, and the expansion of a voice's events into the notes they play.
class Score {
public:
    /// Reads the patterns object at `place` (`patterns` may be null). Throws RecipeError for a
    /// malformed pattern, one that plays a pattern that does not exist, or one that plays itself.
    Score(const nlohmann::json* patterns, const std::string& place);

    /// Every note `events` (at `place`) play, with patterns, repeats and transpositions worked out.
    /// `random` delays jittered repeats.
    [[nodiscard]] std::vector<ScoreNote> Expand(const nlohmann::json& events, const std::string& place, Random& random) const;

private:
    struct Placement {
        double at = 0.0;
        double transpose = 0.0;
        double volume = 1.0;
        std::string via;
    };

    void CheckPatternsExist(const std::vector<Event>& events, std::vector<std::string_view>& playing) const;
    void Append(const std::vector<Event>& events, const Placement& from, Random& random, std::vector<ScoreNote>& notes, long& budget) const;

    std::map<std::string, std::vector<Event>, std::less<>> patterns_;
};

}  // namespace orchard::synth
