#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

/// The application as the operating system sees it: where its data lives, its culture, and
/// the background, foreground and quit notifications.
class Application {
public:
    Application(std::filesystem::path dataFolder, std::string deviceCulture);

    /// The folder of the key-value store and of every local service's data.
    [[nodiscard]] const std::filesystem::path& DataFolder() const { return dataFolder_; }
    /// A folder for files the system may delete (screenshots to share); created on demand.
    [[nodiscard]] std::filesystem::path TemporaryCacheFolder() const;
    /// Folders searched, in order, for the game's data and built art.
    void SetAssetFolders(std::vector<std::filesystem::path> folders) { assetFolders_ = std::move(folders); }
    /// The first existing file at `relative` inside the asset folders; empty (and one error
    /// line) when none has it.
    [[nodiscard]] std::filesystem::path FindAsset(const std::filesystem::path& relative) const;
    /// The device's culture name, such as "en-US" or "zh-Hant-TW".
    [[nodiscard]] const std::string& DeviceCulture() const { return deviceCulture_; }
    [[nodiscard]] bool IsInBackground() const { return inBackground_; }
    /// The calendar time as the run's clock tells it: the system's when the application started
    /// plus the clock's seconds since. In a window that is the system's time; a headless run on
    /// the virtual clock stamps its moments as far apart as a run in real time would, however
    /// fast it goes.
    [[nodiscard]] std::time_t Now() const;

    /// Asks the application to quit at the end of this frame.
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

    /// Hands a web address to the system's browser and says whether it took it. Only http and
    /// https addresses of printable ASCII are handed over; a run without a window launches
    /// nothing and logs the address instead, which counts as opened.
    bool OpenUrl(std::string_view url);

    /// Puts `text` on the clipboard: the system's in a window, where other programs can paste it,
    /// and one kept in memory by a run without a window. False (one warning) when the system
    /// refuses.
    bool SetClipboardText(const std::string& text);
    /// What the clipboard holds now (in a window, also what another program put there); empty
    /// when it holds no text.
    [[nodiscard]] std::string ClipboardText() const;

    /// Raised when the application goes to the background (true) or comes back (false),
    /// after the components heard it.
    [[nodiscard]] Event<bool>& OnPause() { return onPause_; }
    /// Raised once when the application quits, after the components heard it.
    [[nodiscard]] Event<>& OnQuitting() { return onQuitting_; }

    /// Engine side: records the background state; false when it did not change.
    bool SetInBackground(bool background);
    /// Engine side: whether the run has a window, so that addresses go to the system's browser
    /// and the clipboard is the system's; without one they are only logged and kept in memory.
    void SetHasWindow(bool hasWindow) { hasWindow_ = hasWindow; }

private:
    std::filesystem::path dataFolder_;
    std::string deviceCulture_;
    std::time_t startedAt_;
    std::vector<std::filesystem::path> assetFolders_;
    Event<bool> onPause_;
    Event<> onQuitting_;
    bool inBackground_ = false;
    bool quitRequested_ = false;
    bool hasWindow_ = false;
    std::string clipboard_;
};

/// The culture named by the environment (LANG and friends), as "en-US"; "en-US" when unset.
[[nodiscard]] std::string CultureFromEnvironment();

}  // namespace engine
