/*
 * Names screenshots by local time, checks file names and deletes the oldest files beyond a limit.
 * PruneScreenshots relies on the stamp's layout twice: IsScreenshotFileName picks out the files it
 * may delete, and sorting by name stands in for sorting by time. A change to the stamp in
 * ScreenshotName must therefore be matched in the checker.
 */
#include "online/ScreenshotCache.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace orchard {

std::string ScreenshotName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%y_%m%d_%H%M%S", &local);
    return std::string("screenshot_") + stamp;
}

bool IsScreenshotFileName(std::string_view fileName) {
    constexpr std::string_view kPrefix = "screenshot_";
    // '#' stands for one decimal digit: yy_MMdd_HHmmss.
    constexpr std::string_view kStamp = "##_####_######";
    constexpr std::string_view kExtension = ".png";
    // The exact length comes first, 11 + 14 + 4 = 29 characters, so the prefix, stamp and
    // extension cannot overlap.
    if (fileName.size() != kPrefix.size() + kStamp.size() + kExtension.size() || !fileName.starts_with(kPrefix) ||
        !fileName.ends_with(kExtension)) {
        return false;
    }
    return std::ranges::equal(fileName.substr(kPrefix.size(), kStamp.size()), kStamp,
                              [](char c, char shape) { return shape == '#' ? c >= '0' && c <= '9' : c == shape; });
}

std::optional<std::filesystem::path> ScreenshotFile(const std::filesystem::path& folder, std::string_view fileName) {
    // The cast matters where char is signed: UTF-8 bytes above 0x7f would be negative there and
    // count as control characters.
    const bool plain = !fileName.empty() && fileName != "." && fileName != ".." &&
                       std::ranges::none_of(fileName, [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ' || c == '\x7f'; });
    if (!plain) return std::nullopt;
    return folder / (std::string(fileName) + ".png");
}

void PruneScreenshots(const std::filesystem::path& folder, const std::filesystem::path& justWritten, std::size_t kept) {
    std::error_code error;
    std::vector<std::filesystem::path> older;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::filesystem::path name = entry->path().filename();
        // Links are left alone: neither they nor what they point at are the game's own files.
        std::error_code statusError;
        const bool regularFile = entry->symlink_status(statusError).type() == std::filesystem::file_type::regular;
        if (regularFile && IsScreenshotFileName(name.string()) && name != justWritten.filename()) older.push_back(name);
    }
    if (error) {
        engine::Log::Warning("Cannot list the screenshots in {0}: {1}", folder.string(), error.message());
        return;
    }
    // The new file takes one place, so a limit of 5 leaves 4 older ones. Raising 0 to 1 first
    // stops the unsigned subtraction from wrapping.
    const std::size_t keptOlder = std::max<std::size_t>(kept, 1) - 1;
    if (older.size() <= keptOlder) return;
    // Newest first, as the stamp runs from year down to second; the names past keptOlder are
    // deleted.
    std::ranges::sort(older, std::greater{});
    for (auto name = older.begin() + static_cast<std::ptrdiff_t>(keptOlder); name != older.end(); ++name) {
        std::filesystem::remove(folder / *name, error);
        if (error) engine::Log::Warning("Cannot delete the old screenshot {0}: {1}", (folder / *name).string(), error.message());
    }
}

}  // namespace orchard
