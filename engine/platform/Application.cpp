#include "engine/platform/Application.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

Application::Application(std::filesystem::path dataFolder, std::string deviceCulture)
    : dataFolder_(std::move(dataFolder)), deviceCulture_(std::move(deviceCulture)) {}

std::filesystem::path Application::TemporaryCacheFolder() const {
    std::filesystem::path folder = dataFolder_ / "cache";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("Cannot create the cache folder {0}: {1}", folder.string(), error.message());
    return folder;
}

std::filesystem::path Application::FindAsset(const std::filesystem::path& relative) const {
    std::error_code error;
    for (const std::filesystem::path& folder : assetFolders_) {
        std::filesystem::path candidate = folder / relative;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    Log::Error("No asset {0} in any asset folder; build the project so its art is made.", relative.string());
    return {};
}

bool Application::OpenUrl(std::string_view url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) {
        Log::Warning("Refused to open \"{0}\": only http and https addresses are opened.", url);
        return false;
    }
    Log::Info("Open URL {0}", url);
    if (!canOpenUrls_) return true;
    const std::string text(url);
    return SDL_OpenURL(text.c_str()) == 0;
}

bool Application::SetInBackground(bool background) {
    if (inBackground_ == background) return false;
    inBackground_ = background;
    return true;
}

std::string CultureFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string culture(value);
        culture = culture.substr(0, culture.find_first_of(".@"));
        if (culture == "C" || culture == "POSIX") break;
        for (char& c : culture) {
            if (c == '_') c = '-';
        }
        return culture;
    }
    return "en-US";
}

}  // namespace engine
