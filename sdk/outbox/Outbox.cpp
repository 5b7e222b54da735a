/*
 * Appends JSON records to a file, replacing the configured secrets first. Append hands the record
 * to Withheld, which walks it recursively and passes strings and member names to Withhold; that
 * loop relies on the list the constructor prepares.
 */
#include "sdk/outbox/Outbox.h"

#include <algorithm>
#include <span>

#include "engine/platform/OutputFile.h"

namespace sdk {

Outbox::Outbox(std::filesystem::path file, std::vector<std::string> secrets) : file_(std::move(file)), secrets_(std::move(secrets)) {
    // An empty string is found at every position, so Withhold would never finish with one in the
    // list.
    std::erase_if(secrets_, [](const std::string& secret) { return secret.empty(); });
    // With "ab" tried before "ab12", the text "ab12" would keep its "12".
    std::ranges::sort(secrets_, [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string Outbox::Withhold(std::string text) const {
    for (const std::string& secret : secrets_) {
        // Resuming past the placeholder keeps a secret such as "held" from being found inside it
        // again.
        for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kWithheld.size())) {
            text.replace(at, secret.size(), kWithheld);
        }
    }
    return text;
}

nlohmann::ordered_json Outbox::Withheld(const nlohmann::ordered_json& value) const {
    if (value.is_string()) return Withhold(value.get<std::string>());
    if (value.is_array()) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& item : value) items.push_back(Withheld(item));
        return items;
    }
    if (value.is_object()) {
        nlohmann::ordered_json members = nlohmann::ordered_json::object();
        for (const auto& [name, member] : value.items()) members[Withhold(name)] = Withheld(member);
        return members;
    }
    return value;
}

// Withholding comes before dumping because JSON escaping could alter a secret's characters and
// hide it from the search.
bool Outbox::Append(const nlohmann::ordered_json& record) const {
    // Text that is not UTF-8 is written with replacement characters rather than refused.
    const std::string line = Withheld(record).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    engine::OutputFile file(file_, engine::OutputFile::Mode::Append);
    file.Write(std::as_bytes(std::span(line)));
    return file.Close();
}

}  // namespace sdk
