/*
 * Overlays a parsed JSON font list on a font setup that already holds usable values. The base
 * family is read first, then each named language is handed to ReadLanguage, which writes into that
 * language's slot. Faults are logged and stay local, so one bad entry does not stop the others
 * from being read.
 */
#include "settings/FontList.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace orchard {

namespace {

std::optional<engine::FontWeight> ParseWeight(const nlohmann::json& value) {
    // A value that is not a string equals neither name, so it ends as no weight rather than as a
    // type error.
    if (value == "Bold") return engine::FontWeight::Bold;
    if (value == "Regular") return engine::FontWeight::Regular;
    return std::nullopt;
}

/// A family as fontconfig is asked for it: a name of its own, never empty.
bool IsFamily(const nlohmann::json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

void ReadLanguage(const nlohmann::json& entry, std::string_view source, Language language, FontAssetCreationData& data) {
    // An entry that is not an object yields end() for both fields and so meets the same error as a
    // missing field.
    const auto family = entry.is_object() ? entry.find("family") : entry.end();
    const auto weight = entry.is_object() ? entry.find("weight") : entry.end();
    const std::optional<engine::FontWeight> parsed = weight != entry.end() ? ParseWeight(*weight) : std::nullopt;
    // Both fields are checked before either is written, so a good family with a bad weight changes
    // nothing and the pair stays consistent.
    if (family == entry.end() || !IsFamily(*family) || !parsed) {
        engine::Log::Error("{0}: {1} needs a \"family\" name and a \"weight\" of \"Regular\" or \"Bold\"; it keeps \"{2}\"", source,
                           NameOf(language), data.Family);
        return;
    }
    data.Family = family->get<std::string>();
    data.Weight = *parsed;
}

}  // namespace

void ReadFontList(const nlohmann::json& root, std::string_view source, FontManager::Setup& fonts) {
    if (!root.is_object()) {
        engine::Log::Error("{0}: the font list must be a JSON object", source);
        return;
    }
    // A list without this key is accepted silently; only a present but unusable value is logged.
    if (const auto base = root.find("baseFamily"); base != root.end()) {
        if (IsFamily(*base)) {
            fonts.baseFamily = base->get<std::string>();
        } else {
            engine::Log::Error("{0}: \"baseFamily\" must name a font family; it keeps \"{1}\"", source, fonts.baseFamily);
        }
    }
    const auto languages = root.find("languages");
    // By now the base family may already have been replaced, and it stays so when this part is
    // refused.
    if (languages == root.end() || !languages->is_object()) {
        engine::Log::Error("{0}: \"languages\" must map language names to fonts", source);
        return;
    }
    for (const auto& [name, entry] : languages->items()) {
        const std::optional<Language> language = ParseLanguage(name);
        if (!language) {
            engine::Log::Error("{0}: \"{1}\" is not a language of the game; skipped", source, name);
            continue;
        }
        ReadLanguage(entry, source, *language, fonts.creationDatas[static_cast<std::size_t>(*language)]);
    }
}

}  // namespace orchard
