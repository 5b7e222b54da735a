#include "framework/JsonFile.h"

#include "engine/log/Log.h"
#include "framework/TextFile.h"

namespace orchard {

namespace {

// Data nests a few levels. Deeper text is refused while it is parsed, since what walks a value
// recursively (writing one into an error line does) would run out of stack on it.
constexpr int kDeepestNesting = 64;

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view source) {
    bool tooDeep = false;
    // `depth` counts the objects and lists around the one an event opens.
    const nlohmann::json::parser_callback_t limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && depth >= kDeepestNesting);
        return !tooDeep;
    };
    try {
        nlohmann::json parsed = nlohmann::json::parse(text, limitDepth);
        if (!tooDeep) return parsed;
        engine::Log::Error("{0}: malformed JSON: nested more than {1} deep", source, kDeepestNesting);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("{0}: malformed JSON: {1}", source, error.what());
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) return std::nullopt;
    return ParseJson(*text, path.string());
}

std::string QuotedForLog(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= kLongest) return text;
    std::size_t cut = kLongest;
    // Never inside a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

}  // namespace orchard
