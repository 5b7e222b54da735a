#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Task;
}

namespace sdk {

/// What the app hands the share sheet: an optional picture (a file path) and the texts.
struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    std::string url;
};

/// How the sheet closed: whether it shared, and to what.
struct ShareResult {
    bool shared = false;
    std::string target;
};

/// The phone's share sheet. The desktop has none: this stand-in keeps each share in its folder
/// (`shares/` in the data folder) as a pair of files, a copy of the picture when there is one and
/// a JSON description (subject, text, link, the picture's file name, the time), where a user can
/// look at what would have been shared, and puts the link (or, without one, the text) on the
/// clipboard, from where it can be pasted anywhere; where the system has a sharing of its own (a
/// browser's), the request goes there too (SystemShare.h). Like a phone's sheet, it reports back a few
/// frames after it opened, on the main thread.
class ShareSheet : public engine::Component {
public:
    /// Frames between opening the sheet and its report.
    static constexpr int kFramesOpen = 3;
    /// Shares kept apart within one second of the clock; one more in that second fails.
    static constexpr int kSharesPerSecond = 999;

    explicit ShareSheet(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Shows the sheet for `request`; `onClosed` (which may be empty) runs when it closes. The
    /// files' names are the sheet's own, from the time and a counter, never from the texts.
    void Open(const ShareRequest& request, std::function<void(const ShareResult&)> onClosed);
    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

private:
    /// Keeps the share's pair of files in the folder; the description's path, or empty when they
    /// could not be written (one error line says why, and nothing is left half written).
    [[nodiscard]] std::filesystem::path Keep(const ShareRequest& request, std::time_t now) const;
    engine::Task Co_Close(ShareResult result, std::function<void(const ShareResult&)> onClosed);

    std::filesystem::path folder_;
};

}  // namespace sdk
