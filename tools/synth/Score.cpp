/*
 * Flattens nested event lists into timed notes, doing its checks up front so that the expansion
 * itself needs none. Construction parses the patterns into a map, then walks each unmeasured one
 * depth first, storing its note count and nesting depth. Expansion parses one voice's events,
 * prices them from those stored counts, charges the total to a budget that all calls on the same
 * score share, and only then recurses through the patterns, passing each note to the sink. The
 * recursion is bounded, and its name lookups succeed, because of the earlier checks.
 */
#include "tools/synth/Score.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/RecipeError.h"

namespace orchard::synth {

namespace {

// Counts stop just past the limit: that is enough to refuse, and they can never overflow.
constexpr std::int64_t kNotesCap = Score::kMostNotes + 1;

std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) { return std::min(kNotesCap, a + b); }

// Divides before multiplying, so the product is formed only when it fits: for 600,000 times 2 the
// limit is 1,000,001 / 2 = 500,000, so the cap comes back, while 500,000 times 2 stays exactly
// 1,000,000. The test for zero guards the division.
std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b) { return b != 0 && a > kNotesCap / b ? kNotesCap : std::min(kNotesCap, a * b); }

const std::string kCountedNotes = std::to_string(Score::kMostNotes) + " notes, counting every repeat and each note of a chord";

// Pitch scales by a ratio, so 12 semitones turn 440 into 880 and -12 turn it into 220.
double Transposed(double pitch, double semitones) { return pitch * std::exp2(semitones / 12.0); }

}  // namespace

std::string PlaceOf(const PlayPath& path) {
    std::string place;
    for (const Event* event : path) {
        if (!place.empty()) place += " > ";
        place += event->place;
    }
    return place;
}

Score::Score(const nlohmann::json* patterns, const std::string& place) {
    if (patterns == nullptr) return;
    if (!patterns->is_object()) throw RecipeError(place, "must be an object of named patterns");
    for (const auto& [name, events] : patterns->items()) {
        const std::string patternPlace = place + "." + name;
        patterns_.emplace(name, Pattern{patternPlace, ParseEvents(events, patternPlace)});
    }
    // Measuring waits until every pattern is parsed, as one may play another that comes later in
    // the map. Those already reached from an earlier root are skipped; finishing one twice would
    // double its count.
    for (auto& [name, pattern] : patterns_) {
        if (pattern.mark == Mark::Unvisited) Measure(pattern);
    }
}

// A depth-first walk that keeps its own stack, so no nesting can overflow the machine's; the
// patterns on the stack are the ones being measured, and meeting one of them again is a cycle.
void Score::Measure(Pattern& root) {
    struct Step {
        Pattern* pattern;
        std::size_t nextEvent = 0;
    };
    std::vector<Step> walk{{&root}};
    root.mark = Mark::Measuring;
    while (!walk.empty()) {
        Step& step = walk.back();
        if (step.nextEvent == step.pattern->events.size()) {
            Finish(*step.pattern);
            walk.pop_back();
            continue;
        }
        // The index moves on before a played pattern is pushed, so the walk resumes at the
        // following event. The push may also move the steps in memory, so `step` must not be used
        // after it.
        const Event& event = step.pattern->events[step.nextEvent++];
        if (!std::holds_alternative<PatternEvent>(event.what)) continue;
        Pattern& played = Played(event);
        if (played.mark == Mark::Measuring) {
            throw RecipeError(event.place, "pattern \"" + std::get<PatternEvent>(event.what).name + "\" would play itself without end");
        }
        // The stack already counts the playing pattern and those around it. An unvisited pattern
        // has depth 0 and counts as 1: with 60 on the stack, a measured depth of 4 passes and 5 is
        // refused.
        if (walk.size() + std::max<std::size_t>(played.depth, 1) > kDeepestNesting) {
            throw RecipeError(event.place, "plays patterns nested more than " + std::to_string(kDeepestNesting) + " deep");
        }
        if (played.mark == Mark::Unvisited) {
            played.mark = Mark::Measuring;
            walk.push_back({&played});
        }
    }
}

// Runs once all the pattern's events are walked, so every pattern it plays already has its final
// count and depth. One that plays no other gets depth 1.
void Score::Finish(Pattern& pattern) {
    std::size_t deepestPlayed = 0;
    for (const Event& event : pattern.events) {
        pattern.notes = SaturatingSum(pattern.notes, NotesOf(event));
        if (std::holds_alternative<PatternEvent>(event.what)) deepestPlayed = std::max(deepestPlayed, Played(event).depth);
    }
    pattern.depth = deepestPlayed + 1;
    pattern.mark = Mark::Measured;
    if (pattern.notes > kMostNotes) throw RecipeError(pattern.place, "plays more than " + kCountedNotes);
}

Score::Pattern& Score::Played(const Event& event) {
    const std::string& name = std::get<PatternEvent>(event.what).name;
    const auto found = patterns_.find(name);
    if (found == patterns_.end()) throw RecipeError(event.place, "there is no pattern named \"" + name + "\"");
    return found->second;
}

std::int64_t Score::NotesOf(const Event& event) {
    const auto* note = std::get_if<NoteEvent>(&event.what);
    // A note without pitches still reaches the sink once, so it counts as one. A chord of three
    // repeated four times counts 12.
    const std::int64_t once = note != nullptr ? std::max<std::int64_t>(1, static_cast<std::int64_t>(note->pitches.size())) : Played(event).notes;
    return SaturatingProduct(once, event.repeat);
}

void Score::Expand(const nlohmann::json& events, const std::string& place, Random& random, const NoteSink& sink) {
    const std::vector<Event> parsed = ParseEvents(events, place);
    std::int64_t notes = 0;
    // Counting also looks up each pattern named here, which is why Append can use its lookups
    // unchecked. A refusal leaves the budget untouched.
    for (const Event& event : parsed) notes = SaturatingSum(notes, NotesOf(event));
    if (notes > notesLeft_) throw RecipeError(place, "would take the recipe past " + kCountedNotes);
    notesLeft_ -= notes;
    PlayPath path;
    // The longest path is the voice's event plus one event from each of 64 nested patterns. The
    // path points into `parsed`, so a sink must not keep its pointers after this call.
    path.reserve(kDeepestNesting + 1);
    Append(parsed, Placement{}, random, path, sink);
}

void Score::Append(const std::vector<Event>& events, const Placement& from, Random& random, PlayPath& path, const NoteSink& sink) const {
    for (const Event& event : events) {
        path.push_back(&event);
        for (int i = 0; i < event.repeat; ++i) {
            // Without jitter no number is drawn, so adding a steady event leaves the random
            // sequence of the others as it was. A jittered pattern shifts as a whole, since its
            // notes start from this `at`.
            const double jitter = event.jitter > 0.0 ? random.Uniform() * event.jitter : 0.0;
            const double at = from.at + event.at + i * event.every + jitter;
            const double volume = from.volume * event.volume;
            if (const auto* pattern = std::get_if<PatternEvent>(&event.what)) {
                // Times and transpositions add up on the way down while volumes multiply: +12
                // inside -5 gives +7, and 0.5 inside 0.5 gives 0.25.
                Append(patterns_.find(pattern->name)->second.events, {at, from.transpose + pattern->transpose, volume}, random, path, sink);
                continue;
            }
            const auto& written = std::get<NoteEvent>(event.what);
            ScoreNote note{at, written.length, {}, std::nullopt, written.glideLength, volume};
            for (const double pitch : written.pitches) note.pitches.push_back(Transposed(pitch, from.transpose));
            if (written.glideTo) note.glideTo = Transposed(*written.glideTo, from.transpose);
            sink(note, path);
        }
        path.pop_back();
    }
}

}  // namespace orchard::synth
