#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace sdk {

/// What the game hands the share sheet: an optional picture (a file path) and the texts.
struct ShareRequest {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    std::string url;
};

/// How the sheet closed: whether the player shared, and to what.
struct ShareResult {
    bool shared = false;
    std::string target;
};

/// The phone's share sheet. The desktop has none: this stand-in writes each request as one JSON
/// line to its outbox file, where a user can read what would have been shared, and reports back
/// that it was shared to that file.
class ShareSheet {
public:
    explicit ShareSheet(std::filesystem::path outbox) : outbox_(std::move(outbox)) {}

    /// Shows the sheet for `request`; `onClosed` runs when it closes (here, at once).
    void Open(const ShareRequest& request, const std::function<void(const ShareResult&)>& onClosed);
    [[nodiscard]] const std::filesystem::path& Outbox() const { return outbox_; }

private:
    std::filesystem::path outbox_;
};

}  // namespace sdk
