/*
 * Checks that note names turn into frequencies in hertz and that malformed names give no value.
 */
#include "tools/synth/NoteName.h"

#include <gtest/gtest.h>

TEST(NoteName, NamesGiveEqualTemperedFrequenciesFromA440) {
    struct Case {
        const char* name;
        double hz;
    };
    // The octave number belongs to the letter, before the sign is applied: Cb4 is a semitone below
    // C4 and so equals B3.
    for (const Case c : {Case{"A4", 440.0}, Case{"C4", 261.6256}, Case{"F#4", 369.9944}, Case{"Gb4", 369.9944},
                         Case{"Bb3", 233.0819}, Case{"B3", 246.9417}, Case{"Cb4", 246.9417}, Case{"C0", 16.3516}, Case{"B9", 15804.27}}) {
        const auto hz = orchard::synth::NoteFrequency(c.name);
        ASSERT_TRUE(hz.has_value()) << c.name;
        EXPECT_NEAR(*hz, c.hz, 0.01) << c.name;
    }
}

TEST(NoteName, AnythingElseIsNotANote) {
    for (const char* name : {"", "C", "H4", "c4", "C10", "C-1", "Cx4", "C#b4", "4C", "A4 "}) {
        EXPECT_FALSE(orchard::synth::NoteFrequency(name).has_value()) << '"' << name << '"';
    }
}
