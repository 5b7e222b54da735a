/*
 * Turns the events of a recipe from JSON into Event values. ParseEvents chooses by JSON type: each
 * element of an array goes to ReadEvent, while a string goes to ReadLine, which keeps a running
 * beat and length. Both turn note names into Hz straight away, but a pattern is kept by name. A
 * place text is passed down through the calls, so that a RecipeError can say where the mistake is
 * written.
 */
#include "tools/synth/Events.h"

#include <charconv>
#include <sstream>

#include "tools/synth/JsonFields.h"
#include "tools/synth/NoteName.h"
#include "tools/synth/RecipeError.h"

namespace orchard::synth {

namespace {

constexpr Range kBeats{0.0, 100000.0};
// Starts just above 0, so a zero length is out of range. ReadLine compares against these limits
// itself; the object form hands them to JsonFields.
constexpr Range kLength{0.0001, 100000.0};
constexpr Range kVolume{0.0, 10.0};
constexpr Range kTranspose{-48.0, 48.0};
constexpr int kMostRepeats = 100000;

double NamedPitch(const std::string& name, const std::string& place) {
    if (const std::optional<double> frequency = NoteFrequency(name)) return *frequency;
    throw RecipeError(place, "\"" + name + "\" is not a note name (such as C5, F#4 or Bb3)");
}

double PitchOf(const nlohmann::json& value, const std::string& place) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return NamedPitch(value.get<std::string>(), place);
    throw RecipeError(place, "must be a note name or a frequency in Hz");
}

std::vector<double> PitchesOf(const nlohmann::json& value, const std::string& place) {
    // A lone value becomes a chord of one, so callers handle a single shape.
    if (!value.is_array()) return {PitchOf(value, place)};
    if (value.empty()) throw RecipeError(place, "a chord needs at least one note");
    std::vector<double> pitches;
    for (std::size_t i = 0; i < value.size(); ++i) pitches.push_back(PitchOf(value[i], ElementPlace(place, i)));
    return pitches;
}

// Reads the fields that notes and patterns share.
void ReadTiming(const JsonFields& fields, Event& event) {
    event.at = fields.Number("at", kBeats, 0.0);
    event.volume = fields.Number("volume", kVolume, 1.0);
    event.repeat = static_cast<int>(fields.Integer("repeat", 1, kMostRepeats, 1));
    event.jitter = fields.Number("jitter", kBeats, 0.0);
    // "repeat" and "every" go together: repeats without a spacing are refused, and so is a spacing
    // without repeats, rather than being ignored. A single event keeps every at 0.
    if (event.repeat > 1) {
        if (!fields.Has("every")) throw RecipeError(fields.Place(), "a repeat needs \"every\": the beats between repeats");
        event.every = fields.RequiredNumber("every", kLength);
    } else if (fields.Has("every")) {
        throw RecipeError(fields.PlaceOf("every"), "only means something with \"repeat\" above 1");
    }
}

Event ReadEvent(const nlohmann::json& value, const std::string& place) {
    Event event;
    event.place = place;
    // The form is settled first because each allows different fields: "transpose" belongs to a
    // pattern, "len" and "note" to a note.
    if (value.is_object() && value.contains("pattern")) {
        const JsonFields fields(value, place, {"at", "pattern", "transpose", "volume", "repeat", "every", "jitter"});
        ReadTiming(fields, event);
        event.what = PatternEvent{fields.RequiredText("pattern"), fields.Number("transpose", kTranspose, 0.0)};
        return event;
    }
    const JsonFields fields(value, place, {"at", "note", "len", "to", "glide", "volume", "repeat", "every", "jitter"});
    ReadTiming(fields, event);
    NoteEvent note;
    note.length = fields.RequiredNumber("len", kLength);
    // Leaving out "note" is allowed: the empty list stands for a noise hit.
    if (const nlohmann::json* pitches = fields.Find("note")) note.pitches = PitchesOf(*pitches, fields.PlaceOf("note"));
    if (const nlohmann::json* to = fields.Find("to")) {
        // Refuses a chord and also a noise hit, which has no pitch to start from.
        if (note.pitches.size() != 1) throw RecipeError(fields.PlaceOf("to"), "only a single note can glide");
        note.glideTo = PitchOf(*to, fields.PlaceOf("to"));
    }
    note.glideLength = fields.OptionalNumber("glide", kLength);
    if (note.glideLength && !note.glideTo) throw RecipeError(fields.PlaceOf("glide"), "needs \"to\": the pitch to glide to");
    event.what = std::move(note);
    return event;
}

// Places each token where the one before it ends. "C5:0.5 E5 -:1 G5" puts C5 at beat 0 and E5 at
// 0.5, both half a beat long, rests from 1 to 2, then plays G5 at 2 for one beat, the length taken
// over from the rest.
std::vector<Event> ReadLine(const std::string& line, const std::string& place) {
    std::vector<Event> events;
    std::istringstream tokens(line);
    std::string token;
    double at = 0.0;
    double length = 1.0;
    for (int index = 1; tokens >> token; ++index) {
        const std::string tokenPlace = place + ", token " + std::to_string(index) + " \"" + token + "\"";
        const std::size_t colon = token.find(':');
        // Without a colon the count is npos, which takes the whole token.
        const std::string pitches = token.substr(0, colon);
        if (colon != std::string::npos) {
            const char* first = token.data() + colon + 1;
            const char* last = token.data() + token.size();
            const auto [end, error] = std::from_chars(first, last, length);
            // Comparing end with last refuses trailing text, as in "0.5x". The range test is
            // written as a negation so that "nan", which from_chars accepts, fails it too.
            if (error != std::errc() || end != last || !(length >= kLength.low && length <= kLength.high)) {
                throw RecipeError(tokenPlace, "the length after the colon must be a number of beats above 0");
            }
        }
        if (pitches != "-") {
            NoteEvent note;
            note.length = length;
            if (pitches.empty()) throw RecipeError(tokenPlace, "needs a note name, or \"-\" for a rest");
            for (std::size_t begin = 0;;) {
                const std::size_t plus = pitches.find('+', begin);
                // For the last name plus is npos, and the count is still larger than what is left,
                // so substr stops at the end. A trailing "+" yields an empty name, which
                // NamedPitch looks up like any other.
                note.pitches.push_back(NamedPitch(pitches.substr(begin, plus - begin), tokenPlace));
                if (plus == std::string::npos) break;
                begin = plus + 1;
            }
            Event event;
            event.at = at;
            event.what = std::move(note);
            event.place = tokenPlace;
            events.push_back(std::move(event));
        }
        // Rests advance the beat as well; that is their only effect besides setting the length.
        at += length;
    }
    return events;
}

}  // namespace

std::vector<Event> ParseEvents(const nlohmann::json& events, const std::string& place) {
    std::vector<Event> parsed;
    if (events.is_string()) {
        parsed = ReadLine(events.get<std::string>(), place);
    } else if (events.is_array()) {
        for (std::size_t i = 0; i < events.size(); ++i) parsed.push_back(ReadEvent(events[i], ElementPlace(place, i)));
    } else {
        throw RecipeError(place, "must be a list of events or a line of notes");
    }
    // Catches an empty array, a blank string and a line made only of rests.
    if (parsed.empty()) throw RecipeError(place, "plays nothing");
    return parsed;
}

}  // namespace orchard::synth
