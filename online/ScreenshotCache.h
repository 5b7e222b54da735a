#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orchard {

/// The name a screenshot taken at `when` gets, without its extension: "screenshot_" and the local
/// time as yy_MMdd_HHmmss.
[[nodiscard]] std::string ScreenshotName(std::time_t when);

/// Whether `fileName` is exactly a name the game gives its screenshots:
/// `screenshot_yy_MMdd_HHmmss.png`, digits where the time goes. Nothing else in the cache folder
/// is ever the game's to delete.
[[nodiscard]] bool IsScreenshotFileName(std::string_view fileName);

/// Where the screenshot `fileName` (without its extension) lives: `<folder>/<fileName>.png`, or
/// nullopt when `fileName` is no plain file name (empty, "." or "..", or holding a slash, a
/// backslash or a control character), since a name that climbs out of the folder could write
/// or share any file the game can reach.
[[nodiscard]] std::optional<std::filesystem::path> ScreenshotFile(const std::filesystem::path& folder, std::string_view fileName);

/// Deletes the game's older screenshots in `folder` so that `kept` remain: `justWritten` and the
/// newest others by name. The names stamp the time of their taking and sort by it, whatever a
/// copy or a backup did to the files' times; and `justWritten` stays even if the clock was set
/// back. Only regular files named as `IsScreenshotFileName` says are touched.
void PruneScreenshots(const std::filesystem::path& folder, const std::filesystem::path& justWritten, std::size_t kept);

}  // namespace orchard
