#include "framework/JsonFile.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace orchard {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view source) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("{0}: malformed JSON: {1}", source, error.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Error("{0}: cannot open the file", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseJson(text.view(), path.string());
}

}  // namespace orchard
