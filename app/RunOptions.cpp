#include "app/RunOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace orchard {

namespace {

constexpr double kDefaultHeadlessSeconds = 10.0;
constexpr int kLargestScreenSide = 8192;

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0 &&
           width <= kLargestScreenSide && height <= kLargestScreenSide;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "OrchardDrop";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share" / "OrchardDrop";
    return std::filesystem::current_path() / "OrchardDrop";
}

std::string RunOptionsUsage() {
    return "usage: orchard [--headless] [--autoplay] [--size WxH] [--seconds S] [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
           "               [--audio-out FILE]\n"
           "  --headless         no window: offscreen drawing on the virtual clock at 60 frames per second\n"
           "  --autoplay         a built-in player aims and drops\n"
           "  --size WxH         screen size in pixels (default 540x960)\n"
           "  --seconds S        game seconds to run, then quit (headless default 10; 0 runs one frame)\n"
           "  --seed N           seed of the random numbers\n"
           "  --data-dir DIR     folder of the key-value store and local service data\n"
           "  --screenshot FILE  write the last frame as PNG at exit\n"
           "  --audio-out FILE   write the run's mixed sound as WAV\n";
}

ParsedRunOptions ParseRunOptions(const std::vector<std::string>& arguments) {
    RunOptions options;
    std::optional<std::filesystem::path> dataFolder;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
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
        } else if (name == "--help" || name == "-h") {
            options.showHelp = true;
        } else if (name == "--size") {
            const auto text = value();
            if (!text || !ParseSize(*text, options.width, options.height)) return {std::nullopt, "--size needs WxH, such as 540x960"};
        } else if (name == "--seconds") {
            const auto text = value();
            double seconds = 0.0;
            if (!text || !ParseNumber(*text, seconds) || seconds < 0.0) return {std::nullopt, "--seconds needs a number of seconds, 0 or more"};
            options.seconds = seconds;
        } else if (name == "--seed") {
            const auto text = value();
            std::uint64_t seed = 0;
            if (!text || !ParseNumber(*text, seed)) return {std::nullopt, "--seed needs a whole number"};
            options.seed = seed;
        } else if (name == "--data-dir") {
            const auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--data-dir needs a folder"};
            dataFolder = std::filesystem::path(*text);
        } else if (name == "--screenshot") {
            const auto text = value();
            if (!text || text->empty()) return {std::nullopt, "--screenshot needs a file name"};
            options.screenshot = std::filesystem::path(*text);
        } else {
            return {std::nullopt, "unknown option " + name};
        }
    }
    if (options.headless && !options.seconds) options.seconds = kDefaultHeadlessSeconds;
    options.dataFolder = dataFolder.value_or(DefaultDataFolder());
    return {options, {}};
}

}  // namespace orchard
