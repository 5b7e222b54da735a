/*
 * Turns parsed designer data and the string literals of C++ sources into asset references, with
 * one shared test of the ending deciding what looks like an asset. Data is walked recursively,
 * carrying the path of keys and indexes so that a reference can say where it stands. Source
 * literals become references when they hold a whole name and problems when they are a piece of
 * one; the rest are passed over. Nothing here looks at the disk.
 */
#include "tools/assetcheck/AssetReferences.h"

#include <array>

#include <nlohmann/json.hpp>

namespace orchard::assetcheck {

namespace {

constexpr std::array<std::string_view, 3> kAssetExtensions{".png", ".wav", ".json"};
constexpr std::string_view kKindPlaceholder = "{0}";

// Holds for 0 to 99: 7 gives "07" and 12 gives "12".
std::string TwoDigits(int number) { return std::string(1, static_cast<char>('0' + number / 10)) + static_cast<char>('0' + number % 10); }

// `place` grows on the way down, from "sfx" to "sfx[3]" to "sfx[3].file". Only string values are
// tested, not the keys of objects.
void Collect(const nlohmann::json& value, const std::string& place, std::string_view file, int kindCount, std::vector<AssetReference>& into) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) Collect(member, place.empty() ? key : place + "." + key, file, kindCount, into);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) Collect(value[i], place + "[" + std::to_string(i) + "]", file, kindCount, into);
    } else if (value.is_string() && HasAssetExtension(value.get_ref<const std::string&>())) {
        const std::string& name = value.get_ref<const std::string&>();
        const std::string referrer = std::string(file) + " " + place;
        const std::size_t placeholder = name.find(kKindPlaceholder);
        if (placeholder == std::string::npos) {
            into.push_back({name, name, referrer});
            return;
        }
        // With a `kindCount` of 2, "fruit{0}.png" gives fruit01.png and fruit02.png, both keeping
        // the pattern as their written name; with 0 it gives nothing.
        for (int kind = 1; kind <= kindCount; ++kind) {
            std::string expanded = name;
            expanded.replace(placeholder, kKindPlaceholder.size(), TwoDigits(kind));
            into.push_back({std::move(expanded), name, referrer, kind});
        }
    }
}

// The slash must follow at once: for the folder "ui", "ui/hud" passes but "uint/a" and "ui" do
// not. The size test comes first so the index stays inside the text.
bool StartsWithFolder(std::string_view text, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (text.size() > folder.size() && text.substr(0, folder.size()) == folder && text[folder.size()] == '/') return true;
    }
    return false;
}

}  // namespace

bool HasAssetExtension(std::string_view text) {
    for (const std::string_view extension : kAssetExtensions) {
        if (text.size() >= extension.size() && text.substr(text.size() - extension.size()) == extension) return true;
    }
    return false;
}

std::vector<AssetReference> DataReferences(const nlohmann::json& root, std::string_view file, int kindCount) {
    std::vector<AssetReference> references;
    Collect(root, "", file, kindCount, references);
    return references;
}

SourceReferences SourceReferencesOf(const std::vector<SourceLiteral>& literals, std::string_view file,
                                    const std::vector<std::string>& assetFolders) {
    SourceReferences found;
    for (const SourceLiteral& literal : literals) {
        const std::string where = std::string(file) + ":" + std::to_string(literal.line);
        const bool named = HasAssetExtension(literal.text);
        // A bare extension joined to a name ("shot" + ".png") names a file of the game's own, not an asset.
        const bool bareExtension = named && literal.text.front() == '.' && literal.text.find('/') == std::string::npos;
        if (bareExtension) continue;
        // An ending is not needed here: "ui/hud/" + name is caught by its folder, and name +
        // "_big.png" by its extension.
        if (literal.joined && (named || StartsWithFolder(literal.text, assetFolders))) {
            found.problems.push_back(where + ": \"" + literal.text +
                                     "\" is part of an asset name built in code; write each name whole in one literal (or list it in data/) so the build can check it");
        } else if (named) {
            found.references.push_back({literal.text, literal.text, where});
        }
    }
    return found;
}

}  // namespace orchard::assetcheck
