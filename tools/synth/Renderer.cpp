/*
 * Adds every note into one buffer of doubles, then scales the whole buffer so that its loudest
 * sample meets the recipe's peak. The buffer's length is fixed before any note is added. Notes
 * that reach its end carry on from its start, which gives a loop its tail; without a loop the
 * buffer holds every note in full and nothing wraps.
 */
#include "tools/synth/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/synth/Envelope.h"
#include "tools/synth/OnePoleFilter.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/PitchCurve.h"
#include "tools/synth/Random.h"
#include "tools/synth/RecipeError.h"
#include "tools/synth/SampleRate.h"

namespace orchard::synth {

namespace {

std::size_t StartSample(const Note& note) { return static_cast<std::size_t>(std::lround(note.start * kSampleRate)); }

std::size_t SoundingSamples(const Voice& voice, const Note& note) {
    return static_cast<std::size_t>(std::ceil((note.length + voice.envelope.release) * kSampleRate));
}

std::size_t MixLength(const Recipe& recipe) {
    // A loop keeps its own length, whether its notes end before or after it.
    if (recipe.loopSeconds) return static_cast<std::size_t>(std::lround(*recipe.loopSeconds * kSampleRate));
    std::size_t length = 0;
    for (const Voice& voice : recipe.voices) {
        for (const Note& note : voice.notes) length = std::max(length, StartSample(note) + SoundingSamples(voice, note));
    }
    return length;
}

// Each note draws its own noise, so changing one voice leaves the others' noise as it was.
std::uint64_t NoiseSeed(std::uint64_t recipeSeed, std::size_t voice, std::size_t note) {
    // The voice index sits 40 bits up, so it does not overlap the note index: note 3 of voice 1
    // mixes 2^40 + 3 into the seed.
    return Random(recipeSeed ^ (static_cast<std::uint64_t>(voice) << 40) ^ note).Next();
}

void AddNote(const Voice& voice, const Note& note, std::uint64_t noiseSeed, std::vector<double>& mix) {
    Oscillator oscillator(voice.wave, voice.duty, noiseSeed);
    PitchCurve pitch(note, voice.vibrato);
    std::optional<OnePoleFilter> filter;
    // Built anew for each note, so that it starts from silence and its sweep from the beginning.
    if (voice.filter) filter.emplace(*voice.filter, note.length);
    const double gain = voice.volume * note.volume;
    const std::size_t count = SoundingSamples(voice, note);
    // A start just before the loop's end can round up to the buffer's size, and the remainder
    // brings it to 0. The buffer must not be empty, which Render checks first.
    std::size_t at = StartSample(note) % mix.size();
    for (std::size_t i = 0; i < count; ++i) {
        double sample = oscillator.Next(pitch.Next());
        if (filter) sample = filter->Process(sample);
        mix[at] += gain * EnvelopeLevel(voice.envelope, note.length, static_cast<double>(i) / kSampleRate) * sample;
        // A note longer than the loop goes round more than once and adds to itself.
        if (++at == mix.size()) at = 0;
    }
}

}  // namespace

std::vector<float> Render(const Recipe& recipe) {
    std::vector<double> mix(MixLength(recipe));
    if (mix.empty()) throw RecipeError("voices", "play nothing that lasts a sample");
    for (std::size_t v = 0; v < recipe.voices.size(); ++v) {
        const Voice& voice = recipe.voices[v];
        for (std::size_t n = 0; n < voice.notes.size(); ++n) AddNote(voice, voice.notes[n], NoiseSeed(recipe.seed, v, n), mix);
    }
    double peak = 0.0;
    for (const double sample : mix) peak = std::max(peak, std::abs(sample));
    // Scaling a fainter mix up to the peak would overflow, or keep only a few bits of it.
    if (!(peak >= kInaudible)) throw RecipeError("voices", "play only silence");
    // A peak of -1 dB is a level of about 0.891, so a mix that reaches 2.0 is scaled by about
    // 0.446.
    const double gain = std::pow(10.0, recipe.peakDb / 20.0) / peak;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [gain](double sample) { return static_cast<float>(sample * gain); });
    return samples;
}

}  // namespace orchard::synth
