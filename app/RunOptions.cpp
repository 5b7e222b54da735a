/*
 * Turns the command line into a `RunOptions`, or into one error text at the first thing it cannot
 * accept. `ParseRunOptions` walks the arguments once, handing each value to a small parser that
 * must consume the whole text. Checks that involve several options wait until the walk is over, so
 * the order of options does not matter to them. Defaults that depend on other options are filled
 * in between those checks, and that order does matter.
 */
#include "app/RunOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "gameplay/scene/InGameScene.h"

namespace orchard {

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
// Bounds `--size`, and also caps tap coordinates and safe-area margins, since all of them go
// through `ParsePixels`.
constexpr int kLargestScreenSide = 8192;

/// The whole of `text` as a number from `lowest` to `highest`, or nothing. `from_chars` reads
/// "inf" and "nan" as numbers, which no range holds: NaN fails every comparison.
template <typename T>
std::optional<T> ParseNumber(std::string_view text, T lowest, T highest) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error code catches empty text, text that is no number and values too large for `T`; the
    // end pointer catches leftovers, as in "10s" or, for a whole number, "2.5".
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    // Keep the negated form: `value < lowest || value > highest` is false for NaN and would let it
    // through.
    if (!(value >= lowest && value <= highest)) return std::nullopt;
    return value;
}

std::optional<double> ParseSeconds(std::string_view text) { return ParseNumber(text, 0.0, kLongestRunSeconds); }

// The caller picks the lower bound: 1 for a window side, which cannot be empty, and 0 for a
// coordinate or margin.
std::optional<int> ParsePixels(std::string_view text, int lowest) { return ParseNumber(text, lowest, kLargestScreenSide); }

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    const auto parsedWidth = ParsePixels(text.substr(0, x), 1);
    // Everything after the first 'x' must be one number, so "540x960x2" fails on "960x2".
    const auto parsedHeight = ParsePixels(text.substr(x + 1), 1);
    if (!parsedWidth || !parsedHeight) return false;
    // Written only once both sides have parsed, so a refused size never leaves one of them
    // changed.
    width = *parsedWidth;
    height = *parsedHeight;
    return true;
}

/// "X,Y@S": a point and a time.
bool ParseTap(std::string_view text, RunOptions::Tap& tap) {
    const std::size_t comma = text.find(',');
    const std::size_t at = text.find('@');
    // With '@' before the comma, as in "1@2,3", the length `at - comma - 1` below would wrap round
    // to a huge unsigned number.
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return false;
    const auto x = ParsePixels(text.substr(0, comma), 0);
    const auto y = ParsePixels(text.substr(comma + 1, at - comma - 1), 0);
    const auto seconds = ParseSeconds(text.substr(at + 1));
    if (!x || !y || !seconds) return false;
    tap = {*x, *y, *seconds};
    return true;
}

/// "L,T,R,B": four margins in pixels.
bool ParseInsets(std::string_view text, std::array<float, 4>& insets) {
    for (std::size_t i = 0; i < insets.size(); ++i) {
        // The last margin takes all the text that remains, so a fifth number is refused:
        // "1,2,3,4,5" ends with "4,5", which is not a number. Too few margins fail on the missing
        // comma.
        const std::size_t comma = i + 1 < insets.size() ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return false;
        const auto pixels = ParsePixels(text.substr(0, comma), 0);
        if (!pixels) return false;
        // Stored as they are parsed, so a failure at a later margin leaves the earlier ones set;
        // the caller then discards the options altogether.
        insets[i] = static_cast<float>(*pixels);
        // After the last margin `comma + 1` is one past the end, where `substr` would throw; the
        // `min` makes it an empty rest instead.
        text = text.substr(std::min(text.size(), comma + 1));
    }
    return true;
}

/// A display name of 1 to `kLongestPlayerName` characters (UTF-8, so any script), none of them a
/// control character, which a leaderboard row or a log line would show as garbage.
bool IsPlayerName(std::string_view text) {
    constexpr int kLongestPlayerName = 32;
    int characters = 0;
    for (const char c : text) {
        // Where `char` is signed, the bytes of non-ASCII characters are negative and would pass
        // for control characters in the comparison below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
        // Continuation bytes of a multi-byte character are not characters of their own.
        if ((byte & 0xc0) != 0x80) ++characters;
    }
    // Counts characters, not bytes: "é" is two bytes in UTF-8 but adds 1, because its second byte
    // is a continuation byte. An empty name counts 0 and is refused.
    return characters >= 1 && characters <= kLongestPlayerName;
}

/// A tap the screen cannot feel is a mistyped one: refused rather than silently lost.
bool TapsOnScreen(const RunOptions& options) {
    // Pixels count from 0, so on a screen 540 wide an X of 539 is the last one accepted. Negative
    // values were already refused by `ParsePixels`.
    return std::ranges::all_of(options.taps, [&](const RunOptions::Tap& tap) { return tap.x < options.width && tap.y < options.height; });
}

/// A tap due when the run has ended would be lost as silently as one off the screen.
bool TapsWithinTheRun(const RunOptions& options) {
    // Without `seconds` the run has no set end and any tap time passes. Otherwise the comparison
    // is strict: in a run of 10 seconds a tap at 10 is refused.
    return !options.seconds || std::ranges::all_of(options.taps, [&](const RunOptions::Tap& tap) { return tap.at < *options.seconds; });
}

/// "English, Korean, ..., Polish": what `--language` takes.
std::string LanguageNames() {
    std::string names;
    // Relies on the languages being numbered from 0 without gaps, with `End` after the last; a
    // language added before `End` then shows up in the usage text and the error message by itself.
    for (int i = 0; i < static_cast<int>(Language::End); ++i) {
        if (i > 0) names += ", ";
        names += NameOf(static_cast<Language>(i));
    }
    return names;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset, since it would otherwise give a path
    // relative to the working directory. With only HOME=/home/user set, the result is
    // /home/user/.local/share/OrchardDrop.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "OrchardDrop";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share" / "OrchardDrop";
    return std::filesystem::current_path() / "OrchardDrop";
}

std::string RunOptionsUsage() {
    // The limits and defaults in this text are typed in by hand, so a change to a constant such as
    // `kDefaultHeadlessSeconds` or `kLongestPlayerName` has to be repeated here and in the
    // matching error message.
    return "usage: orchard [--headless] [--autoplay] [--fill] [--size WxH] [--seconds S] [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
           "               [--audio-out FILE] [--tap X,Y@S]... [--safe-area L,T,R,B]\n"
           "               [--scene NAME] [--language NAME] [--ads fill|nofill|fail] [--gameover-shots DIR]\n"
           "               [--platform android|ios] [--offline] [--services DIR] [--player NAME]\n"
           "  --headless         no window: offscreen drawing on the virtual clock at 60 frames per second\n"
           "  --autoplay         a built-in player aims and drops\n"
           "  --fill             start in the game scene with about 60 small fruit in the box that never merge\n"
           "  --size WxH         window size in pixels (default 540x960, or the last one a window closed at)\n"
           "  --seconds S        game seconds to run, then quit: 0 (one frame) to 10000000, about 116 days (headless default 10)\n"
           "  --seed N           seed of the random numbers\n"
           "  --data-dir DIR     folder of the key-value store and local service data\n"
           "  --screenshot FILE  write the last frame as PNG at exit\n"
           "  --audio-out FILE   write the run's mixed sound as WAV\n"
           "  --tap X,Y@S        tap screen pixel X,Y (from the top-left) after S seconds of the run, S as for --seconds and\n"
           "                     below the run's length; repeatable\n"
           "  --safe-area L,T,R,B  unsafe margins in pixels, as a notch or rounded corners make\n"
           "  --scene NAME       start in the scene NAME (Splash, Title or InGame) instead of the splash screen\n"
           "  --language NAME    show the language NAME in this run, keeping the stored choice; one of\n"
           "                     " + LanguageNames() + "\n"
           "  --ads fill|nofill|fail  how the stand-in ad network answers: every ad loads (default), none does,\n"
           "                     or every ad loads and fails to show\n"
           "  --gameover-shots DIR  write DIR/gameover_01.png and on: the game-over popup of each game, its score in place\n"
           "  --platform android|ios  the phone platform whose game service backend plays (default android)\n"
           "  --offline          no network: sign-in and every online call fail\n"
           "  --services DIR     folder of the local game service; installs that share one share its leaderboards\n"
           "                     (default: services/ in the data folder)\n"
           "  --player NAME      the display name a first sign-in gives the player (1 to 32 characters)\n";
}

// Gives back either options and an empty error, or no options and an error. An option given twice
// keeps its last value, except `--tap`, which adds one tap each time.
ParsedRunOptions ParseRunOptions(const std::vector<std::string>& arguments) {
    RunOptions options;
    std::optional<std::filesystem::path> dataFolder;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Takes the next argument and moves `i` past it, so a branch must call this just once. The
        // argument is taken even if it looks like an option: "--seed --fill" tries "--fill" as the
        // seed and fails. The view points into `arguments`, so whatever is kept in `options` is
        // copied out of it.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= arguments.size()) return std::nullopt;
            return std::string_view(arguments[++i]);
        };
        if (name == "--headless") {
            options.headless = true;
        } else if (name == "--audio-out") {
            const auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--audio-out needs a file name"};
            options.audioOut = std::filesystem::path(*text);
        } else if (name == "--autoplay") {
            options.autoplay = true;
        } else if (name == "--fill") {
            options.fill = true;
        } else if (name == "--help" || name == "-h") {
            // Parsing goes on after a request for help, so a bad option elsewhere on the line
            // still gives an error.
            options.showHelp = true;
        } else if (name == "--size") {
            const auto text = value();
            if (!text || !ParseSize(*text, options.width, options.height)) return {std::nullopt, "--size needs WxH, such as 540x960"};
            options.sizeGiven = true;
        } else if (name == "--seconds") {
            const auto text = value();
            // A missing value and an unreadable one both become `nullopt`, so the single test
            // below covers the two.
            options.seconds = text ? ParseSeconds(*text) : std::nullopt;
            if (!options.seconds) return {std::nullopt, "--seconds needs a number of seconds from 0 to 10000000"};
        } else if (name == "--seed") {
            const auto text = value();
            // Parsed as an unsigned 64-bit integer, not through a double, which could not hold
            // every large seed exactly. A minus sign is refused.
            options.seed = text ? ParseNumber(*text, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()) : std::nullopt;
            if (!options.seed) return {std::nullopt, "--seed needs a whole number from 0 to 18446744073709551615"};
        } else if (name == "--data-dir") {
            const auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--data-dir needs a folder"};
            dataFolder = std::filesystem::path(*text);
        } else if (name == "--screenshot") {
            const auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--screenshot needs a file name"};
            options.screenshot = std::filesystem::path(*text);
        } else if (name == "--gameover-shots") {
            const auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--gameover-shots needs a folder"};
            options.gameoverShots = std::filesystem::path(*text);
        } else if (name == "--scene") {
            const auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--scene needs a scene name"};
            // Only emptiness is checked here; a name that is no scene passes this point.
            options.scene = std::string(*text);
        } else if (name == "--language") {
            const auto text = value();
            options.language = text ? ParseLanguage(*text) : std::nullopt;
            if (!options.language) return {std::nullopt, "--language needs one of " + LanguageNames()};
        } else if (name == "--ads") {
            const auto text = value();
            const auto fill = text ? sdk::ParseAdFill(*text) : std::nullopt;
            if (!fill) return {std::nullopt, "--ads needs fill, nofill or fail"};
            options.ads = *fill;
        } else if (name == "--platform") {
            const auto text = value();
            const auto platform = text ? ParsePlatformKind(*text) : std::nullopt;
            if (!platform) return {std::nullopt, "--platform needs android or ios"};
            options.online.platform = *platform;
        } else if (name == "--offline") {
            options.online.offline = true;
        } else if (name == "--services") {
            const auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--services needs a folder"};
            options.online.servicesFolder = std::filesystem::path(*text);
        } else if (name == "--player") {
            const auto text = value();
            if (!text || !IsPlayerName(*text)) return {std::nullopt, "--player needs a name of 1 to 32 characters, without control characters"};
            options.online.playerName = std::string(*text);
        } else if (name == "--tap") {
            const auto text = value();
            RunOptions::Tap tap;
            if (!text || !ParseTap(*text, tap)) return {std::nullopt, "--tap needs X,Y@S with S from 0 to 10000000, such as 270,480@2.5"};
            options.taps.push_back(tap);
        } else if (name == "--safe-area") {
            const auto text = value();
            if (!text || !ParseInsets(*text, options.safeAreaInsets)) return {std::nullopt, "--safe-area needs L,T,R,B in pixels, such as 0,90,0,60"};
        } else {
            return {std::nullopt, "unknown option " + name};
        }
    }
    // Has to wait for the whole command line: "--tap 700,10@1 --size 800x600" is valid although
    // the tap comes before the size that makes room for it.
    if (!TapsOnScreen(options)) return {std::nullopt, "--tap needs a pixel on the screen, X below its width and Y below its height"};
    // Must come before the check below. Otherwise a headless run without `--seconds` would accept
    // a tap at 12 and then end at 10, before the tap is due.
    if (options.headless && !options.seconds) options.seconds = kDefaultHeadlessSeconds;
    if (!TapsWithinTheRun(options)) return {std::nullopt, "--tap needs S below the run's --seconds (10 in a headless run that gives none)"};
    // Fills in the scene before the next line compares it, so `--fill` alone starts in the game
    // scene and only a different scene named explicitly, as in "--fill --scene Title", is refused.
    if (options.fill && options.scene.empty()) options.scene = kInGameSceneName;
    if (options.fill && options.scene != kInGameSceneName) return {std::nullopt, "--fill fills the game scene's box: it starts in InGame"};
    options.dataFolder = dataFolder.value_or(DefaultDataFolder());
    return {options, {}};
}

}  // namespace orchard
