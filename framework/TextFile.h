#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orchard {

/// The whole content of a data file, byte for byte. A file that cannot be opened or read to its
/// end (missing, a folder, a read error) gives one error line naming it and the reason, and
/// nothing else.
[[nodiscard]] std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace orchard
