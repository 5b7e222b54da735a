#include "tools/synth/Score.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/RecipeError.h"

namespace orchard::synth {

namespace {

// Repeats of repeats multiply; past this a recipe is surely a typo, and would take minutes.
constexpr long kMostPlayedEvents = 1'000'000;

double Transposed(double pitch, double semitones) { return pitch * std::exp2(semitones / 12.0); }

}  // namespace

Score::Score(const nlohmann::json* patterns, const std::string& place) {
    if (patterns == nullptr) return;
    if (!patterns->is_object()) throw RecipeError(place, "must be an object of named patterns");
    for (const auto& [name, events] : patterns->items()) patterns_.emplace(name, ParseEvents(events, place + "." + name));
    for (const auto& [name, events] : patterns_) {
        std::vector<std::string_view> playing{name};
        CheckPatternsExist(events, playing);
    }
}

void Score::CheckPatternsExist(const std::vector<Event>& events, std::vector<std::string_view>& playing) const {
    for (const Event& event : events) {
        const auto* pattern = std::get_if<PatternEvent>(&event.what);
        if (pattern == nullptr) continue;
        const auto found = patterns_.find(pattern->name);
        if (found == patterns_.end()) throw RecipeError(event.place, "there is no pattern named \"" + pattern->name + "\"");
        if (std::find(playing.begin(), playing.end(), pattern->name) != playing.end()) {
            throw RecipeError(event.place, "pattern \"" + pattern->name + "\" would play itself without end");
        }
        playing.push_back(found->first);
        CheckPatternsExist(found->second, playing);
        playing.pop_back();
    }
}

std::vector<ScoreNote> Score::Expand(const nlohmann::json& events, const std::string& place, Random& random) const {
    const std::vector<Event> parsed = ParseEvents(events, place);
    std::vector<std::string_view> playing;
    CheckPatternsExist(parsed, playing);
    std::vector<ScoreNote> notes;
    long budget = kMostPlayedEvents;
    Append(parsed, Placement{}, random, notes, budget);
    return notes;
}

void Score::Append(const std::vector<Event>& events, const Placement& from, Random& random, std::vector<ScoreNote>& notes, long& budget) const {
    for (const Event& event : events) {
        const std::string place = from.via.empty() ? event.place : from.via + " > " + event.place;
        for (int i = 0; i < event.repeat; ++i) {
            if (--budget < 0) throw RecipeError(place, "plays more than a million events");
            const double jitter = event.jitter > 0.0 ? random.Uniform() * event.jitter : 0.0;
            const double at = from.at + event.at + i * event.every + jitter;
            const double volume = from.volume * event.volume;
            if (const auto* pattern = std::get_if<PatternEvent>(&event.what)) {
                Append(patterns_.find(pattern->name)->second, {at, from.transpose + pattern->transpose, volume, place}, random, notes, budget);
                continue;
            }
            const auto& written = std::get<NoteEvent>(event.what);
            ScoreNote note{at, written.length, {}, std::nullopt, written.glideLength, volume, place};
            for (const double pitch : written.pitches) note.pitches.push_back(Transposed(pitch, from.transpose));
            if (written.glideTo) note.glideTo = Transposed(*written.glideTo, from.transpose);
            notes.push_back(std::move(note));
        }
    }
}

}  // namespace orchard::synth
