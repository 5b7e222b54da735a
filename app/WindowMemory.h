#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/WindowPlacement.h"

namespace orchard {

/// The file in the data folder that keeps where the game's window was when it last closed, so
/// the next run opens it there at that size. Desktop runs only: a phone has no window to place.
[[nodiscard]] std::filesystem::path WindowMemoryFile(const std::filesystem::path& dataFolder);

/// The placement kept in `dataFolder`, or nullopt when there is none or it is not one: a file
/// that is not JSON, or whose numbers are missing, not whole or out of range, gives one warning
/// and is left for the next save to replace.
[[nodiscard]] std::optional<engine::WindowPlacement> LoadWindowPlacement(const std::filesystem::path& dataFolder);
/// Keeps `placement` in `dataFolder`; false (one error line) when it cannot be written whole.
bool SaveWindowPlacement(const std::filesystem::path& dataFolder, const engine::WindowPlacement& placement);

}  // namespace orchard
