/*
 * Checks the command line parser without starting the game: argument lists go in, and either
 * filled options or an error text comes out. A table of lists pins where each option's accepted
 * range ends, and a second test reads the parsed values back, so an option that is accepted but
 * dropped is noticed too. The last test holds the refusal text for a language against the language
 * enumeration itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunOptions.h"

namespace {

struct OptionCase {
    std::vector<std::string> arguments;
    // A row that leaves this out expects a refusal.
    bool accepted = false;
};

// Quotes each argument, so an empty one or a leading space still shows in a failure message:
// {"--seconds", ""} prints as '--seconds' ''.
std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) text += "'" + argument + "' ";
    return text;
}

// Every number an option takes must be finite and in range: `from_chars` itself reads "inf",
// "infinity" and "nan" as doubles, and refuses only what overflows (and hex, a sign '+' or spaces,
// which leave text unread). A language is named exactly as the text tables' columns are, the ad
// network's answer exactly as the usage spells it.
TEST(RunOptions, TakeOnlyFiniteNumbersInTheirRangeAndLanguagesByName) {
    // Limits come in pairs, the last accepted value beside the first refused one: width 8192 and
    // 8193, or a player name of 32 characters and of 33. 1e308 is a finite double, so only the
    // range check can refuse it, and nan compares false with everything, so a plain "below 0 or
    // above the limit" test would let it through. Some rows depend on two options at once: a tap
    // at 700,1200 needs the larger --size, whichever comes first, and a tap at 3 is refused in a
    // run of 3 seconds, since it must come before the end.
    const std::vector<OptionCase> cases{
        {{"--seconds", "2.5"}, true},
        {{"--seconds", "0"}, true},
        {{"--seconds", "-0"}, true},
        {{"--seconds", "10000000"}, true},
        {{"--seconds", "10000000.5"}, false},
        {{"--seconds", "1e308"}, false},
        {{"--seconds", "1e400"}, false},
        {{"--seconds", "1e-400"}, false},
        {{"--seconds", "inf"}, false},
        {{"--seconds", "infinity"}, false},
        {{"--seconds", "nan"}, false},
        {{"--seconds", "-nan"}, false},
        {{"--seconds", "-inf"}, false},
        {{"--seconds", "-1"}, false},
        {{"--seconds", "0x10"}, false},
        {{"--seconds", "+5"}, false},
        {{"--seconds", " 5"}, false},
        {{"--seconds", "5s"}, false},
        {{"--seconds", ""}, false},
        {{"--seconds"}, false},
        {{"--tap", "1,1@2.5"}, true},
        {{"--tap", "539,959@0"}, true},
        {{"--tap", "1,1@10000000"}, true},
        {{"--tap", "1,1@inf"}, false},
        {{"--tap", "1,1@nan"}, false},
        {{"--tap", "1,1@1e308"}, false},
        {{"--tap", "1,1@-0.5"}, false},
        {{"--tap", "1,1@-inf"}, false},
        {{"--tap", "nan,1@1"}, false},
        {{"--tap", "1,inf@1"}, false},
        {{"--tap", "-1,1@1"}, false},
        {{"--tap", "540,1@1"}, false},
        {{"--tap", "1,960@1"}, false},
        {{"--tap", "1,1"}, false},
        {{"--size", "1080x2400", "--tap", "700,1200@3"}, true},
        {{"--tap", "700,1200@3", "--size", "1080x2400"}, true},
        {{"--seconds", "3", "--tap", "1,1@2.5"}, true},
        {{"--tap", "1,1@3", "--seconds", "3"}, false},
        {{"--headless", "--tap", "1,1@9.5"}, true},
        {{"--headless", "--tap", "1,1@12"}, false},
        {{"--size", "540x960"}, true},
        {{"--size", "8192x8192"}, true},
        {{"--size", "0x960"}, false},
        {{"--size", "8193x960"}, false},
        {{"--size", "1e3x960"}, false},
        {{"--size", "nanx960"}, false},
        {{"--size", "540xinf"}, false},
        {{"--size", "-540x960"}, false},
        {{"--size", "540x960x2"}, false},
        {{"--size", "540"}, false},
        {{"--seed", "0"}, true},
        {{"--seed", "18446744073709551615"}, true},
        {{"--seed", "18446744073709551616"}, false},
        {{"--seed", "-1"}, false},
        {{"--seed", "1.5"}, false},
        {{"--seed", "inf"}, false},
        {{"--seed", "nan"}, false},
        {{"--safe-area", "0,90,0,60"}, true},
        {{"--safe-area", "0,90,0"}, false},
        {{"--safe-area", "0,nan,0,0"}, false},
        {{"--safe-area", "0,8193,0,0"}, false},
        {{"--safe-area", "inf,0,0,0"}, false},
        {{"--safe-area", "0,0,0,-inf"}, false},
        {{"--safe-area", "0,0,0,-1"}, false},
        {{"--language", "English"}, true},
        {{"--language", "ChineseTraditional"}, true},
        {{"--language", "Polish"}, true},
        {{"--language", "polish"}, false},
        {{"--language", "End"}, false},
        {{"--language", "zh-TW"}, false},
        {{"--language", ""}, false},
        {{"--language"}, false},
        {{"--ads", "fill"}, true},
        {{"--ads", "nofill"}, true},
        {{"--ads", "fail"}, true},
        {{"--ads", "Fill"}, false},
        {{"--ads", "no-fill"}, false},
        {{"--ads", ""}, false},
        {{"--ads"}, false},
        {{"--platform", "android"}, true},
        {{"--platform", "ios"}, true},
        {{"--platform", "iOS"}, false},
        {{"--platform"}, false},
        {{"--offline"}, true},
        {{"--services", "shared"}, true},
        {{"--services", ""}, false},
        {{"--player", "Mina"}, true},
        {{"--player", "ميناء"}, true},
        {{"--player", "abcdefghijklmnopqrstuvwxyz012345"}, true},
        {{"--player", "abcdefghijklmnopqrstuvwxyz0123456"}, false},
        {{"--player", "tab\there"}, false},
        {{"--player", ""}, false},
        {{"--fill"}, true},
        {{"--fill", "--scene", "InGame"}, true},
        {{"--scene", "Title", "--fill"}, false},
    };
    for (const OptionCase& option : cases) {
        const orchard::ParsedRunOptions parsed = orchard::ParseRunOptions(option.arguments);
        // Expectations rather than assertions, so one wrong row does not hide the rows after it.
        EXPECT_EQ(parsed.options.has_value(), option.accepted) << Joined(option.arguments) << parsed.error;
        // Options and error exclude each other: an accepted list leaves the error empty, and a
        // refused one has to give a reason.
        EXPECT_EQ(parsed.error.empty(), option.accepted) << Joined(option.arguments) << "needs a reason exactly when refused";
    }
}

TEST(RunOptions, KeepWhatTheyTake) {
    // The tap lies outside 540x960, where x = 540 is already refused, so this list parses only if
    // the tap is checked against the size given with it.
    const orchard::ParsedRunOptions parsed =
        orchard::ParseRunOptions({"--seconds", "10000000", "--size", "1080x2400", "--tap", "700,1200@2.5", "--seed", "18446744073709551615", "--language", "Hindi", "--ads", "nofill"});
    // Must be an assertion: the lines below dereference the options, which a refused list does not
    // have.
    ASSERT_TRUE(parsed.options) << parsed.error;
    // Ties the table's limit to the constant: 10000000 is accepted there and 10000000.5 is not, so
    // a change to the constant has to change those rows too.
    EXPECT_EQ(parsed.options->seconds, orchard::kLongestRunSeconds);
    EXPECT_EQ(parsed.options->width, 1080);
    EXPECT_EQ(parsed.options->height, 2400);
    ASSERT_EQ(parsed.options->taps.size(), 1u);
    EXPECT_EQ(parsed.options->taps[0].x, 700);
    EXPECT_EQ(parsed.options->taps[0].y, 1200);
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(parsed.options->taps[0].at, 2.5);
    // The largest unsigned 64-bit value; a seed read through a double would be rounded and fail
    // here.
    EXPECT_EQ(parsed.options->seed, 18446744073709551615ULL);
    EXPECT_EQ(parsed.options->language, orchard::Language::Hindi);
    EXPECT_EQ(parsed.options->ads, sdk::AdFill::NoFill);
    // An empty list is valid and shows the defaults, here ads that fill.
    EXPECT_EQ(orchard::ParseRunOptions({}).options->ads, sdk::AdFill::Fill);

    // --offline and --services are accepted together, and both values are kept.
    const orchard::ParsedRunOptions online = orchard::ParseRunOptions({"--platform", "ios", "--offline", "--services", "shared", "--player", "Mina"});
    ASSERT_TRUE(online.options) << online.error;
    EXPECT_EQ(online.options->online.platform, orchard::PlatformKind::IOS);
    EXPECT_TRUE(online.options->online.offline);
    EXPECT_EQ(online.options->online.servicesFolder, "shared");
    EXPECT_EQ(online.options->online.playerName, "Mina");
    EXPECT_EQ(orchard::ParseRunOptions({}).options->online.platform, orchard::PlatformKind::Android);
    // --fill picks the scene by itself, which is why the table refuses it together with --scene
    // Title but accepts it with --scene InGame.
    EXPECT_EQ(orchard::ParseRunOptions({"--fill"}).options->scene, "InGame");
}

TEST(RunOptions, ARefusedLanguageListsEveryName) {
    const orchard::ParsedRunOptions parsed = orchard::ParseRunOptions({"--language", "Klingon"});
    // Relies on the languages being numbered from 0 without gaps and on End coming last. A
    // language added before End is then checked with no change here, while End itself is no
    // language, and the table refuses it as a name.
    for (int i = 0; i < static_cast<int>(orchard::Language::End); ++i) {
        EXPECT_NE(parsed.error.find(orchard::NameOf(static_cast<orchard::Language>(i))), std::string::npos) << parsed.error;
    }
}

}  // namespace
