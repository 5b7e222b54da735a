/*
 * Connects the game to the system it runs on: clock, cache folder, asset lookup, web links,
 * clipboard and language. Without a window, links are only logged and clipboard text stays in a
 * member, so callers need no separate path. File, link and clipboard failures are logged and do
 * not throw on a system error.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

Application::Application(std::filesystem::path dataFolder, std::string deviceCulture)
    : dataFolder_(std::move(dataFolder)), deviceCulture_(std::move(deviceCulture)), startedAt_(std::time(nullptr)) {}

std::time_t Application::Now() const { return startedAt_ + static_cast<std::time_t>(GetTime().RealtimeSinceStartup()); }

std::filesystem::path Application::TemporaryCacheFolder() const {
    std::filesystem::path folder = dataFolder_ / "cache";
    std::error_code error;
    // A folder that already exists is no error. After a failure the path is still returned, so
    // callers must expect writes there to fail.
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("Cannot create the cache folder {0}: {1}", folder.string(), error.message());
    return folder;
}

std::filesystem::path Application::FindAsset(const std::filesystem::path& relative) const {
    std::error_code error;
    for (const std::filesystem::path& folder : assetFolders_) {
        std::filesystem::path candidate = folder / relative;
        // The first folder holding the file wins, so the order of assetFolders_ is the priority.
        // With the error code, an unreadable folder counts as a miss instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    Log::Error("No asset {0} in any asset folder; build the project so its art is made.", relative.string());
    return {};
}

namespace {

/// Whether the system may be handed `url`: a web address, and nothing that a browser or the
/// log could read as more than one address (blanks, control characters, bytes beyond ASCII).
bool IsWebAddress(std::string_view url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    // Bytes beyond ASCII fail either way: they are negative where char is signed and above 0x7f
    // where it is not.
    return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

/// The address as a log line may show it: every byte that could break or forge the line is '?'.
std::string Printable(std::string_view url) {
    std::string shown(url);
    for (char& c : shown) {
        if (c < ' ' || c >= '\x7f') c = '?';
    }
    return shown;
}

}  // namespace

bool Application::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open \"{0}\": only http and https addresses without blanks or control characters are opened.", Printable(url));
        return false;
    }
    if (!hasWindow_) {
        Log::Info("Open URL {0} (no window: nothing is launched)", url);
        // Counts as success, so callers behave as they would with a window.
        return true;
    }
    // A string_view need not end in a null character, which SDL's C interface requires.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
        return false;
    }
    Log::Info("Open URL {0}", url);
    return true;
}

bool Application::SetClipboardText(const std::string& text) {
    if (!hasWindow_) {
        clipboard_ = text;
        return true;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot put the text on the clipboard: {0}", SDL_GetError());
        return false;
    }
    return true;
}

std::string Application::ClipboardText() const {
    if (!hasWindow_) return clipboard_;
    char* held = SDL_GetClipboardText();
    std::string text = held != nullptr ? held : "";
    // SDL hands over ownership of the text, so it is freed once copied; freeing null is harmless.
    SDL_free(held);
    return text;
}

bool Application::SetInBackground(bool background) {
    // True only on a real change, which lets a caller react once to repeated reports of the same
    // state.
    if (inBackground_ == background) return false;
    inBackground_ = background;
    return true;
}

std::string CultureFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string culture(value);
        // Cuts encoding and modifier: "de_DE.UTF-8" becomes "de_DE" here and "de-DE" below.
        culture = culture.substr(0, culture.find_first_of(".@"));
        // Ends the search instead of trying the next variable: LC_ALL=C gives "en-US" even when
        // LANG names German.
        if (culture == "C" || culture == "POSIX") break;
        for (char& c : culture) {
            if (c == '_') c = '-';
        }
        return culture;
    }
    return "en-US";
}

}  // namespace engine
