#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/Language.h"
#include "online/OnlineOptions.h"
#include "sdk/mediation/AdFill.h"

namespace orchard {

/// The latest time, in seconds of the run, that `--seconds` and `--tap` take: about 116 days, far
/// past any real run, so a larger number is a slip that would keep a run going for ever.
inline constexpr double kLongestRunSeconds = 10'000'000.0;

/// How the desktop runner runs the game: for play, tests and demos. The game itself reads no
/// configuration beyond its data.
struct RunOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    /// `--size` was given: it wins over the size the window was last closed at.
    bool sizeGiven = false;
    /// Game time to run before quitting; none means until the window closes.
    std::optional<double> seconds;
    std::optional<std::uint64_t> seed;
    std::filesystem::path dataFolder;
    std::optional<std::filesystem::path> screenshot;
    /// A folder that gets a picture of every game over.
    std::optional<std::filesystem::path> gameoverShots;
    /// Everything the run mixes, written as WAV.
    std::optional<std::filesystem::path> audioOut;
    /// Taps at screen pixels (from the top-left, as in a screenshot) at seconds of the run.
    struct Tap {
        int x = 0;
        int y = 0;
        double at = 0.0;
    };
    std::vector<Tap> taps;
    /// Margins of the unsafe border in pixels, left, top, right, bottom, as a notch makes.
    std::array<float, 4> safeAreaInsets{};
    /// The scene the run starts in; empty for the splash screen, as the application starts.
    std::string scene;
    /// The language this run shows, leaving the stored choice as it is.
    std::optional<Language> language;
    /// How the stand-in ad network answers: every load fills, none does, or every show fails.
    sdk::AdFill ads = sdk::AdFill::Fill;
    /// The online stand-ins' platform, network, service folder and player name.
    OnlineOptions online;
    /// A built-in player aims and drops.
    bool autoplay = false;
    /// The run starts in the game scene with its box filled, as the benchmark's full box.
    bool fill = false;
    bool showHelp = false;
};

/// The options of a command line, or the reason it is wrong.
struct ParsedRunOptions {
    std::optional<RunOptions> options;
    std::string error;
};

[[nodiscard]] ParsedRunOptions ParseRunOptions(const std::vector<std::string>& arguments);
[[nodiscard]] std::string RunOptionsUsage();
/// The user's data folder for the game: $XDG_DATA_HOME/OrchardDrop, else ~/.local/share/OrchardDrop.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

}  // namespace orchard
