/*
 * Turns recipe text into a Recipe, checking values as it reads them and stopping at the first
 * problem. ParseRecipe settles the tempo and loop first, because every note's beats are turned
 * into seconds with them. ReadVoice then reads a voice's sound settings before it expands the
 * notes, since AddNote relies on the wave and the release. The random numbers, the score and the
 * budget of sounding seconds are shared by the voices, which are read in order.
 */
#include "tools/synth/RecipeParser.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "tools/synth/JsonFields.h"
#include "tools/synth/RecipeError.h"
#include "tools/synth/Score.h"

namespace orchard::synth {

namespace {

// A mistyped time would otherwise ask for gigabytes of samples.
constexpr double kLongestSeconds = 600.0;
// Rendering takes as long as the notes sound, added up; with the score's cap on notes this keeps
// the render of any recipe to a few seconds (the music's notes add up to ten minutes).
constexpr double kMostSoundingSeconds = 3600.0;
// Above this a waveform's pitch, plus vibrato, would near half the sample rate and fold back.
constexpr Range kPitch{20.0, 16000.0};
constexpr Range kFrequency{20.0, 20000.0};
// A sudden edge clicks, so a note fades in and out over at least a millisecond.
constexpr Range kRamp{0.001, 10.0};
constexpr Range kSeconds{0.0, 10.0};
constexpr Range kLevel{0.0, 1.0};

// A new wave needs an entry here and its name in the message of ReadWave, which lists them by
// hand.
constexpr std::array<std::pair<std::string_view, Wave>, 5> kWaves{{
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}, {"noise", Wave::Noise},
}};

std::string LineAndColumn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's texts read "[json.exception.parse_error.101] parse error at line 1, column 2: syntax
// error ...", or for a number too large for a double "[json.exception.out_of_range.406] number
// overflow parsing '1e999'", without a place; the line and column become the place either way.
RecipeError JsonError(std::string_view text, const nlohmann::json::exception& error) {
    const std::string what = error.what();
    const std::size_t tag = what.find("] ");
    // Drops the bracketed tag, which means nothing to the writer of a recipe.
    const std::string message = tag == std::string::npos ? what : what.substr(tag + 2);
    const std::size_t at = message.find(" at line ");
    // When " at line " was not found, this search starts at npos and finds nothing either.
    const std::size_t colon = message.find(": ", at);
    // Skipping four characters passes over " at ", so the place begins with "line"; the problem is
    // what follows the colon.
    if (at != std::string::npos && colon != std::string::npos) return RecipeError(message.substr(at + 4, colon - at - 4), message.substr(colon + 2));
    const std::size_t quote = message.find(" '");
    if (quote != std::string::npos && message.back() == '\'') {
        // The 3 stands for the space and the two quotes around the number. Its first occurrence in
        // the recipe is taken as the place.
        const std::size_t found = text.find(std::string_view(message).substr(quote + 2, message.size() - quote - 3));
        if (found != std::string_view::npos) return RecipeError(LineAndColumn(text, found), message);
    }
    // With no place to give, the message stands alone, as RecipeError leaves out the colon for an
    // empty place.
    return RecipeError("", message);
}

nlohmann::json ParseJson(std::string_view text) {
    constexpr bool kThrowOnError = true;
    // Comments let a recipe say why a sound is built the way it is.
    constexpr bool kAllowComments = true;
    try {
        // The nullptr is the parser callback, which is not needed here; it has to be passed to
        // reach the two flags after it.
        return nlohmann::json::parse(text, nullptr, kThrowOnError, kAllowComments);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(text, error);
    }
}

Wave ReadWave(const JsonFields& fields) {
    const std::string name = fields.RequiredText("wave");
    const auto found = std::find_if(kWaves.begin(), kWaves.end(), [&name](const auto& wave) { return wave.first == name; });
    if (found == kWaves.end()) throw RecipeError(fields.PlaceOf("wave"), "\"" + name + "\" is not sine, triangle, square, saw or noise");
    return found->second;
}

Envelope ReadEnvelope(const JsonFields& voice) {
    Envelope envelope;
    const nlohmann::json* value = voice.Find("envelope");
    // Without an envelope the defaults of the struct apply, and below they also fill in for each
    // key left out.
    if (value == nullptr) return envelope;
    const JsonFields fields(*value, voice.PlaceOf("envelope"), {"attack", "decay", "sustain", "release"});
    envelope.attack = fields.Number("attack", kRamp, envelope.attack);
    envelope.decay = fields.Number("decay", kSeconds, envelope.decay);
    envelope.sustain = fields.Number("sustain", kLevel, envelope.sustain);
    envelope.release = fields.Number("release", kRamp, envelope.release);
    return envelope;
}

std::optional<Filter> ReadFilter(const JsonFields& voice) {
    const nlohmann::json* value = voice.Find("filter");
    if (value == nullptr) return std::nullopt;
    const JsonFields fields(*value, voice.PlaceOf("filter"), {"type", "cutoff", "to", "sweep"});
    Filter filter;
    const std::string type = fields.RequiredText("type");
    if (type == "lowpass") {
        filter.kind = Filter::Kind::LowPass;
    } else if (type == "highpass") {
        filter.kind = Filter::Kind::HighPass;
    } else {
        throw RecipeError(fields.PlaceOf("type"), "\"" + type + "\" is not lowpass or highpass");
    }
    filter.cutoff = fields.RequiredNumber("cutoff", kFrequency);
    // Without "to" the target equals the cutoff, which OnePoleFilter takes as no sweep at all.
    filter.to = fields.Number("to", kFrequency, filter.cutoff);
    // Left unset rather than given a default, because the fallback is the length of the held note,
    // which differs from note to note.
    filter.sweep = fields.OptionalNumber("sweep", kRamp);
    return filter;
}

std::optional<Vibrato> ReadVibrato(const JsonFields& voice) {
    const nlohmann::json* value = voice.Find("vibrato");
    if (value == nullptr) return std::nullopt;
    const JsonFields fields(*value, voice.PlaceOf("vibrato"), {"rate", "depth", "delay"});
    // Braces evaluate from left to right, so a bad rate is reported before a bad depth.
    return Vibrato{fields.RequiredNumber("rate", {0.1, 30.0}), fields.RequiredNumber("depth", {0.0, 2.0}), fields.Number("delay", kSeconds, 0.0)};
}

void CheckPitch(double pitch, const PlayPath& path) {
    // Written as a negated range so that NaN is refused too.
    if (!(pitch >= kPitch.low && pitch <= kPitch.high)) {
        throw RecipeError(PlaceOf(path), "the pitch " + NumberText(pitch) + " Hz is outside " + NumberText(kPitch.low) + " to " + NumberText(kPitch.high) + " Hz");
    }
}

// What turns the score's beats into seconds: a tempo of 120 gives 0.5 seconds per beat. The loop
// stays in beats here to be compared with where notes start.
struct Timing {
    double secondsPerBeat;
    std::optional<double> loopBeats;
};

// Turns one note of the score into one Note for each of its pitches, so a chord becomes several
// notes with the same timing. The voice's wave and envelope must already be read. `soundingLeft`
// is the budget for the whole recipe and goes down with each call.
void AddNote(Voice& voice, const ScoreNote& score, const PlayPath& path, Timing timing, double& soundingLeft) {
    if (voice.wave == Wave::Noise && !score.pitches.empty()) throw RecipeError(PlaceOf(path), "noise has no pitch: leave out \"note\" and \"to\"");
    if (voice.wave != Wave::Noise && score.pitches.empty()) throw RecipeError(PlaceOf(path), "needs a \"note\"");
    // A start exactly at the loop's end is refused as well: in a loop of 8 beats, beat 7.5 is
    // accepted and beat 8 is not. Only the start is tested, as a note may ring on past the end.
    if (timing.loopBeats && score.at >= *timing.loopBeats) {
        throw RecipeError(PlaceOf(path), "starts at beat " + NumberText(score.at) + ", after the loop ends at beat " + NumberText(*timing.loopBeats));
    }
    Note note;
    note.start = score.at * timing.secondsPerBeat;
    note.length = score.length * timing.secondsPerBeat;
    // A glide with no length of its own takes the whole held note.
    note.glideTime = score.glideLength.value_or(score.length) * timing.secondsPerBeat;
    note.volume = score.volume;
    // The release sounds after the note is let go, so it counts towards both limits below.
    const double sounding = note.length + voice.envelope.release;
    if (note.start + sounding > kLongestSeconds) throw RecipeError(PlaceOf(path), "sounds past " + NumberText(kLongestSeconds) + " seconds");
    // A chord of three pitches held for 1 second with a release of 0.05 costs 3.15 seconds. Noise
    // has no pitches but still sounds once, hence the minimum of 1.
    soundingLeft -= sounding * static_cast<double>(std::max<std::size_t>(1, score.pitches.size()));
    if (soundingLeft < 0.0) {
        throw RecipeError(PlaceOf(path), "takes the notes past " + NumberText(kMostSoundingSeconds) + " seconds of sound in all, every note's length and release added up");
    }
    // Only noise gets here without pitches, as the checks above refuse it for other waves. Its
    // frequency and glide target stay 0.
    if (score.pitches.empty()) voice.notes.push_back(note);
    for (const double pitch : score.pitches) {
        CheckPitch(pitch, path);
        note.frequency = pitch;
        // Without a target the glide ends where it starts, which PitchCurve takes as no glide.
        note.glideTo = score.glideTo.value_or(pitch);
        // An exponential glide stays between its two ends, so checking both covers all of it.
        CheckPitch(note.glideTo, path);
        voice.notes.push_back(note);
    }
}

// Reads one voice, settings first and notes last. `score`, `random` and `soundingLeft` are the
// caller's and carry on from one voice to the next.
Voice ReadVoice(const nlohmann::json& value, const std::string& indexPlace, Score& score, Timing timing, Random& random, double& soundingLeft) {
    std::string place = indexPlace;
    // This runs before JsonFields has checked the value, so it tests the types itself; looking up
    // a missing key in a const object would be undefined behaviour. A voice named "bass" then
    // reports its problems under "voices[1] (bass)".
    if (value.is_object() && value.contains("name") && value["name"].is_string()) place += " (" + value["name"].get<std::string>() + ")";
    const JsonFields fields(value, place, {"name", "wave", "duty", "envelope", "filter", "vibrato", "volume", "notes"});
    (void)fields.OptionalText("name");
    Voice voice;
    voice.wave = ReadWave(fields);
    // Asks whether the key is there, because Number's result cannot tell a duty of 0.5 in the
    // recipe from the fallback.
    if (fields.Has("duty") && voice.wave != Wave::Square) throw RecipeError(fields.PlaceOf("duty"), "only a square wave has a duty");
    voice.duty = fields.Number("duty", {0.01, 0.99}, voice.duty);
    voice.envelope = ReadEnvelope(fields);
    voice.filter = ReadFilter(fields);
    voice.vibrato = ReadVibrato(fields);
    if (voice.vibrato && voice.wave == Wave::Noise) throw RecipeError(fields.PlaceOf("vibrato"), "noise has no pitch to wobble");
    voice.volume = fields.Number("volume", {0.0, 10.0}, voice.volume);
    // The callback adds to `voice` by reference, so everything AddNote reads from it must be set
    // before this call.
    score.Expand(fields.Require("notes"), fields.PlaceOf("notes"), random,
                 [&](const ScoreNote& note, const PlayPath& path) { AddNote(voice, note, path, timing, soundingLeft); });
    return voice;
}

}  // namespace

Recipe ParseRecipe(std::string_view text) {
    // Kept in a local because `fields` only refers to it.
    const nlohmann::json json = ParseJson(text);
    const JsonFields fields(json, "", {"tempo", "seed", "peak", "loop", "patterns", "voices"});
    Recipe recipe;
    // The default tempo of 60 makes a beat last one second.
    const Timing timing{60.0 / fields.Number("tempo", {20.0, 400.0}, 60.0), fields.OptionalNumber("loop", {0.001, 100000.0})};
    // With a lowest value of 0, the cast to unsigned never meets a negative number.
    recipe.seed = static_cast<std::uint64_t>(fields.Integer("seed", 0, std::numeric_limits<std::int64_t>::max(), 1));
    recipe.peakDb = fields.Number("peak", {-40.0, 0.0}, recipe.peakDb);
    if (timing.loopBeats) {
        recipe.loopSeconds = *timing.loopBeats * timing.secondsPerBeat;
        // The limit is in seconds, so the tempo decides: 1000 beats last 500 seconds at 120 and
        // pass, but 1000 seconds at 60 and are refused.
        if (*recipe.loopSeconds > kLongestSeconds) throw RecipeError("loop", "lasts longer than " + NumberText(kLongestSeconds) + " seconds");
    }
    Score score(fields.Find("patterns"), "patterns");
    const nlohmann::json& voices = fields.Require("voices");
    if (!voices.is_array() || voices.empty()) throw RecipeError("voices", "must be a list of at least one voice");
    // Made once, outside the loop, so that voices draw from one sequence instead of each repeating
    // the same numbers; the budget below is likewise one for the whole recipe.
    Random random(recipe.seed);
    double soundingLeft = kMostSoundingSeconds;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        recipe.voices.push_back(ReadVoice(voices[i], ElementPlace("voices", i), score, timing, random, soundingLeft));
    }
    return recipe;
}

}  // namespace orchard::synth
