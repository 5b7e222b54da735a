#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

/// Where a desktop stand-in puts what its service would have been sent: one JSON object a line,
/// appended to a file in the data folder, for a person to read. The host app names its secrets
/// (keys, ids, tokens); wherever one appears in a record, in a name or a value, the file gets
/// `kWithheld` instead, so the file can be read and passed around without giving them away.
class Outbox {
public:
    static constexpr std::string_view kWithheld = "[withheld]";

    /// Empty secrets are ignored.
    Outbox(std::filesystem::path file, std::vector<std::string> secrets);

    /// Appends `record` as one line, secrets withheld; false when the file could not be written
    /// whole (one error line said why).
    bool Append(const nlohmann::ordered_json& record) const;

private:
    /// `text` with every secret in it withheld.
    [[nodiscard]] std::string Withhold(std::string text) const;
    [[nodiscard]] nlohmann::ordered_json Withheld(const nlohmann::ordered_json& value) const;

    std::filesystem::path file_;
    /// Longest first, so a secret that holds a shorter one is withheld whole.
    std::vector<std::string> secrets_;
};

}  // namespace sdk
