#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orchard {

/// Parses JSON text. Malformed text gives one error line naming `source` and the place of the
/// fault, and nothing else; no exception leaves.
[[nodiscard]] std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view source);

/// Reads and parses a JSON file; a file that cannot be read or parsed gives one error line.
[[nodiscard]] std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path);

/// A value as JSON writes it, for a log line: quotes around a text, control characters escaped
/// and faulty UTF-8 replaced, so no value can break the line; cut short after 40 bytes, as it may
/// be a whole list.
[[nodiscard]] std::string QuotedForLog(const nlohmann::json& value);

}  // namespace orchard
