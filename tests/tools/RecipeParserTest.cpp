/*
 * Checks how the JSON text of a sound recipe becomes voices with a flat list of notes, and how a
 * recipe that cannot be used is refused. The first tests look at start, length and pitch of the
 * notes once ParseRecipe has worked out patterns, repeats, transposing and jitter. The later ones
 * expect a RecipeError and compare its place and message. ChainRecipe writes recipes too long to
 * spell out, and ProblemOf turns their outcome into a string, so that the limits on nesting and on
 * the number of notes can be tested from both sides.
 */
#include "tools/synth/RecipeParser.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/synth/RecipeError.h"

namespace {

using orchard::synth::Note;
using orchard::synth::RecipeError;
using orchard::synth::ParseRecipe;

// Nine semitones below A4, about 261.63 Hz; the tests measure pitch in semitones from here.
const double kC4 = 440.0 * std::exp2(-9.0 / 12.0);

// Twelve to the octave, and below zero when `to` is the lower pitch.
double Semitones(double from, double to) { return 12.0 * std::log2(to / from); }

}  // namespace

// The riff starts at beat 2. C4 lasts one beat and the rest takes over that length, so E4 starts
// at beat 4; it lasts half a beat, which the chord G4+C5 takes over at beat 4.5. In seconds the
// starts are 1.0, 2.0 and 2.25.
TEST(RecipeParser, PatternsRepeatAndTransposeAndLinesCarryTheirLengthOn) {
    // At 120 beats a minute a beat lasts half a second.
    const auto recipe = ParseRecipe(R"({
        "tempo": 120,
        "patterns": { "riff": "C4:1 - E4:0.5 G4+C5" },
        "voices": [ { "wave": "square", "notes": [ { "at": 2, "pattern": "riff", "repeat": 2, "every": 4, "transpose": 12, "volume": 0.5 } ] } ]
    })");
    ASSERT_EQ(recipe.voices.size(), 1u);
    const std::vector<Note>& notes = recipe.voices[0].notes;
    struct Expected {
        double start;
        double length;
        double semitonesAboveC4;
    };
    // The second row is the repeat, four beats or 2 s later. Transposing by 12 turns the 0, 4, 7
    // and 12 semitones of C4, E4, G4 and C5 into 12, 16, 19 and 24.
    const std::vector<Expected> expected{{1.0, 0.5, 12}, {2.0, 0.25, 16}, {2.25, 0.25, 19}, {2.25, 0.25, 24},
                                         {3.0, 0.5, 12}, {4.0, 0.25, 16}, {4.25, 0.25, 19}, {4.25, 0.25, 24}};
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].start, expected[i].start) << i;
        EXPECT_DOUBLE_EQ(notes[i].length, expected[i].length) << i;
        EXPECT_NEAR(Semitones(kC4, notes[i].frequency), expected[i].semitonesAboveC4, 1e-9) << i;
        // A note without a glide ends on the pitch it starts with.
        EXPECT_EQ(notes[i].glideTo, notes[i].frequency) << i;
        EXPECT_DOUBLE_EQ(notes[i].volume, 0.5) << i;
    }
}

TEST(RecipeParser, WithoutATempoBeatsAreSecondsAndAGlideMovesWithItsPattern) {
    const auto recipe = ParseRecipe(R"({
        "patterns": { "whoop": [ { "note": "C4", "to": "C5", "len": 0.25, "glide": 0.1 } ] },
        "voices": [ { "wave": "sine", "notes": [ { "at": 0.5, "pattern": "whoop", "transpose": -12 } ] } ]
    })");
    const Note& note = recipe.voices.at(0).notes.at(0);
    EXPECT_DOUBLE_EQ(note.start, 0.5);
    EXPECT_DOUBLE_EQ(note.length, 0.25);
    EXPECT_DOUBLE_EQ(note.glideTime, 0.1);
    // Transposing by -12 moves both ends of the glide: C4 to C5 becomes C3 to C4.
    EXPECT_NEAR(Semitones(kC4, note.frequency), -12.0, 1e-9);
    EXPECT_NEAR(Semitones(kC4, note.glideTo), 0.0, 1e-9);
}

TEST(RecipeParser, JitterDelaysEachRepeatByLessThanItsAmountTheSameWayEveryTime) {
    const std::string text = R"({ "seed": 9, "voices": [ { "wave": "noise",
        "notes": [ { "at": 1, "len": 0.01, "repeat": 50, "every": 0.1, "jitter": 0.05 } ] } ] })";
    const auto first = ParseRecipe(text);
    const auto again = ParseRecipe(text);
    const std::vector<Note>& notes = first.voices.at(0).notes;
    ASSERT_EQ(notes.size(), 50u);
    bool anyDelayed = false;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // How far the note lies behind its regular place, which is 1 s plus 0.1 s for each repeat
        // before it.
        const double delay = notes[i].start - (1.0 + 0.1 * static_cast<double>(i));
        // The tiny allowance is for rounding in the subtraction; a note must not come early.
        EXPECT_GE(delay, -1e-12) << i;
        EXPECT_LT(delay, 0.05) << i;
        anyDelayed = anyDelayed || delay > 0.001;
        EXPECT_EQ(notes[i].start, again.voices.at(0).notes.at(i).start) << i;
    }
    // Delays of zero would pass the bounds above, so this shows that the jitter is applied at all.
    EXPECT_TRUE(anyDelayed);
}

// Errors in the JSON text are placed by line and column, the others by a path through the recipe,
// which is empty for the recipe itself. List entries count from 0 but the tokens of a note line
// from 1, and a voice that has a name shows it in brackets.
TEST(RecipeParser, AProblemNamesItsPlace) {
    struct Case {
        const char* recipe;
        const char* place;
        const char* problem;
    };
    // Some limits need arithmetic. 100 notes of 50 s, one every 0.5 s, end by 99.5 s, well within
    // 600, but add up to 5000 s of sound. 1000 notes played 1001 times make 1,001,000, refused
    // although no voice plays that pattern.
    const Case cases[] = {
        {R"({"voices": [{"wave": "sine",)" "\n" R"( "notes": "C4" ]})", "line 2, column 16", "syntax error"},
        {R"({"voices": [{"wave": "sine", "notes": [{"note": "C4",)" "\n" R"( "len": 1e999}]}]})", "line 2, column 9", "number overflow"},
        {R"({"tempo": 100})", "", "missing \"voices\""},
        {R"({"voices": [], "tempo": 100})", "voices", "at least one voice"},
        {R"({"voices": [{"wave": "sawtooth", "notes": "C4"}]})", "voices[0].wave", "\"sawtooth\" is not"},
        {R"({"voices": [{"wave": "sine", "envelope": {"atack": 0.1}, "notes": "C4"}]})", "voices[0].envelope", "unexpected key \"atack\""},
        {R"({"voices": [{"wave": "sine", "envelope": {"attack": 0}, "notes": "C4"}]})", "voices[0].envelope.attack", "from 0.001"},
        {R"({"voices": [{"name": "bass", "wave": "sine", "duty": 0.25, "notes": "C4"}]})", "voices[0] (bass).duty", "only a square"},
        {R"({"voices": [{"wave": "sine", "notes": "C4:1 H4"}]})", "voices[0].notes, token 2 \"H4\"", "not a note name"},
        {R"({"voices": [{"wave": "sine", "notes": "C4:0"}]})", "voices[0].notes, token 1 \"C4:0\"", "above 0"},
        {R"({"voices": [{"wave": "sine", "notes": [{"len": 1}]}]})", "voices[0].notes[0]", "needs a \"note\""},
        {R"({"voices": [{"wave": "noise", "notes": [{"note": "C4", "len": 1}]}]})", "voices[0].notes[0]", "noise has no pitch"},
        {R"({"voices": [{"wave": "sine", "notes": [{"note": "C4", "len": 1, "repeat": 3}]}]})", "voices[0].notes[0]", "needs \"every\""},
        {R"({"voices": [{"wave": "sine", "notes": [{"note": ["C4", "E4"], "to": "C5", "len": 1}]}]})", "voices[0].notes[0].to", "single note"},
        {R"({"voices": [{"wave": "sine", "notes": [{"note": 30000, "len": 1}]}]})", "voices[0].notes[0]", "30000 Hz"},
        {R"({"voices": [{"wave": "sine", "notes": [{"pattern": "nope"}]}]})", "voices[0].notes[0]", "no pattern named \"nope\""},
        {R"({"patterns": {"a": [{"pattern": "b"}], "b": [{"at": 1, "pattern": "a"}]}, "voices": [{"wave": "sine", "notes": "C4"}]})",
         "patterns.b[0]", "pattern \"a\" would play itself"},
        {R"({"loop": 4, "voices": [{"wave": "sine", "notes": [{"at": 4, "note": "C4", "len": 1}]}]})", "voices[0].notes[0]", "after the loop ends"},
        {R"({"voices": [{"wave": "sine", "notes": [{"note": "C4", "len": 1, "repeat": 100000, "every": 1}]}]})", "voices[0].notes[0]",
         "past 600 seconds"},
        {R"({"voices": [{"wave": "sine", "notes": [{"note": "C4", "len": 50, "repeat": 100, "every": 0.5}]}]})", "voices[0].notes[0]",
         "past 3600 seconds of sound in all"},
        {R"({"patterns": {"many": [{"note": "C4", "len": 1, "repeat": 1000, "every": 1}], "more": [{"pattern": "many", "repeat": 1001, "every": 1}]},
             "voices": [{"wave": "sine", "notes": "C4"}]})",
         "patterns.more", "plays more than 1000000 notes"},
    };
    for (const Case& c : cases) {
        try {
            (void)ParseRecipe(c.recipe);
            // Reached only when the recipe is accepted; without it such a case would pass
            // silently.
            ADD_FAILURE() << "no error for " << c.recipe;
        } catch (const orchard::synth::RecipeError& error) {
            // The place must match exactly, while the message only has to contain the given words.
            EXPECT_EQ(error.Place(), c.place) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

namespace {

// A chain of `levels` patterns, each playing the next `repeat` times down to one that plays a
// note, the only voice playing the first. Patterns are measured in the order of their names:
// named from the top, the walk goes down the whole chain at once; named from the bottom, each
// pattern finds the one it plays already measured.
enum class Naming { FromTheTop, FromTheBottom };

std::string ChainRecipe(int levels, int repeat, Naming naming) {
    const auto name = [&](int link) {
        const std::string number = std::to_string(naming == Naming::FromTheTop ? link : levels - 1 - link);
        // Padding to six digits makes the names sort like their numbers; unpadded, level10 would
        // come before level2. The number must not have more than six digits, or the count of zeros
        // would wrap round.
        return "\"level" + std::string(6 - number.size(), '0') + number + "\"";
    };
    // A repeat needs an "every", so either both are written or neither.
    const std::string repeats = repeat > 1 ? R"(, "repeat": )" + std::to_string(repeat) + R"(, "every": 0.01)" : "";
    std::string recipe = R"({"patterns": {)";
    // Stops one short of the last link, which plays the note and is added below; it also follows
    // the comma left after the final entry here.
    for (int link = 0; link + 1 < levels; ++link) recipe += name(link) + R"(: [{"pattern": )" + name(link + 1) + repeats + "}], ";
    recipe += name(levels - 1) + R"(: "C4:0.01"}, "voices": [{"wave": "sine", "notes": [{"pattern": )" + name(0) + "}]}]}";
    return recipe;
}

// An empty string means that the recipe was accepted.
std::string ProblemOf(const std::string& recipe) {
    try {
        (void)ParseRecipe(recipe);
    } catch (const RecipeError& error) {
        return error.what();
    }
    return {};
}

}  // namespace

TEST(RecipeParser, PatternsNestAtMostSixtyFourDeepHoweverLongTheChain) {
    struct Case {
        int levels;
        Naming naming;
        const char* problem;
    };
    // Named from the top, level000000 is the outermost and level000063, the 64th, is refused for
    // playing a 65th. Named from the bottom, level000000 plays the note, level000063 is 64 deep
    // and level000064 is the first past the limit. A chain of 200,000 reports the same names,
    // since the error comes at the first pattern too deep.
    const Case cases[] = {
        {64, Naming::FromTheTop, ""},
        {64, Naming::FromTheBottom, ""},
        {65, Naming::FromTheTop, "patterns.level000063[0]: plays patterns nested more than 64 deep"},
        {65, Naming::FromTheBottom, "patterns.level000064[0]: plays patterns nested more than 64 deep"},
        // Walked on the machine's stack, this chain would overflow it.
        {200'000, Naming::FromTheTop, "patterns.level000063[0]: plays patterns nested more than 64 deep"},
        {200'000, Naming::FromTheBottom, "patterns.level000064[0]: plays patterns nested more than 64 deep"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProblemOf(ChainRecipe(c.levels, 1, c.naming)), c.problem) << c.levels;
}

// With two repeats a link plays twice the notes of the next: level000008 has 2^19 = 524,288,
// within the limit, and level000007 has 2^20 = 1,048,576.
TEST(RecipeParser, NotesAreCountedBeforeAnyIsPlayed) {
    // Twenty-eight levels that each play the next twice would play 2^27 notes; the first level
    // past a million is named.
    EXPECT_EQ(ProblemOf(ChainRecipe(28, 2, Naming::FromTheTop)).rfind("patterns.level000007: plays more than 1000000 notes", 0), 0u);
    // The limit holds for the whole recipe: each voice is within it, both are not.
    const std::string chord = R"({"wave": "sine", "envelope": {"release": 0.001},
        "notes": [{"note": ["C4", "E4", "G4", "C5", "E5", "G5"], "len": 0.001, "repeat": 100000, "every": 0.001}]})";
    // Six notes played 100,000 times are 600,000, and two such voices make 1,200,000. Length and
    // release are kept at a millisecond so that the sound of both voices stays under 3600 s and
    // the number of notes is the limit that is met.
    EXPECT_EQ(ProblemOf(R"({"voices": [)" + chord + "]}"), "");
    EXPECT_EQ(ProblemOf(R"({"voices": [)" + chord + ", " + chord + "]}").rfind("voices[1].notes: would take the recipe past 1000000 notes", 0), 0u);
}
