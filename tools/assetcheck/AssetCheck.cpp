/*
 * Sets the asset names mentioned in designer data and C++ sources against the files that will
 * exist, and turns each name without a file into one line of text. The available set, made of the
 * build's list and the contents of the data folder, is filled before any reference is tested.
 * References from the data folder's own JSON files and from the source folders are gathered into
 * one list, then grouped by the name as written. A file that cannot be read or parsed adds a line
 * to the same result, and the check goes on with the rest.
 */
#include "tools/assetcheck/AssetCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/assetcheck/AssetReferences.h"
#include "tools/assetcheck/SourceLiterals.h"

namespace orchard::assetcheck {

namespace {

namespace fs = std::filesystem;

/// Where the patterns of designer data ("fruit{0}.png") get the number of fruit kinds.
constexpr const char* kCatalogue = "fruits.json";

// An empty file gives an empty string; only a file that cannot be opened gives nothing.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works on the path text alone and returns forward slashes, so the result can be compared with an
// asset name on every platform. Both paths must be absolute or both relative, or the result is
// empty.
std::string Relative(const fs::path& file, const fs::path& root) { return file.lexically_relative(root).generic_string(); }

/// Sorted, so the lines come out the same on every machine; no extensions takes every file.
std::vector<fs::path> FilesIn(const fs::path& folder, bool recursive, const std::vector<std::string>& extensions) {
    std::vector<fs::path> files;
    const auto take = [&](const fs::directory_entry& entry) {
        const bool wanted = extensions.empty() || std::ranges::find(extensions, entry.path().extension().string()) != extensions.end();
        if (entry.is_regular_file() && wanted) files.push_back(entry.path());
    };
    std::error_code error;
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(folder, error)) take(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(folder, error)) take(entry);
    }
    std::ranges::sort(files);
    return files;
}

// A missing file becomes null and a malformed one a discarded value; neither is an object, so both
// end in the same line. The count of 0 then fills in no pattern, which keeps a broken catalogue
// from also reporting the pictures that depend on it.
int KindCount(const fs::path& data, std::vector<std::string>& problems) {
    const std::optional<std::string> text = ReadText(data / kCatalogue);
    const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto kinds = root.is_object() ? root.find("kinds") : root.end();
    if (!root.is_object() || kinds == root.end() || !kinds->is_array()) {
        problems.push_back((data / kCatalogue).string() + ": needs a \"kinds\" list, which the picture patterns of designer data count on");
        return 0;
    }
    return static_cast<int>(kinds->size());
}

/// The places that name one missing asset, and the kinds a pattern is missing for.
struct Missing {
    std::vector<std::string> referrers;
    std::vector<int> kinds;
};

// Keeps the order of first appearance, which a sorted set would lose.
template <typename T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

std::string Describe(const std::string& written, const Missing& missing) {
    std::string kinds;
    if (!missing.kinds.empty()) {
        std::vector<std::string> numbers;
        for (const int kind : missing.kinds) numbers.push_back(std::to_string(kind));
        kinds = " for kinds " + Joined(numbers) + " ({0} is the kind's two-digit number)";
    }
    return Joined(missing.referrers) + ": \"" + written + "\"" + kinds + " is not made by the build and is not in data/";
}

}  // namespace

std::vector<std::string> CheckAssets(const CheckInput& input) {
    std::vector<std::string> problems;
    std::set<std::string> available;
    if (const std::optional<std::string> made = ReadText(input.made)) {
        std::istringstream lines(*made);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) available.insert(line);
        }
    } else {
        problems.push_back(input.made.string() + ": cannot read the list of assets the build makes");
    }
    // Names are taken relative to the data folder, not the root, so data/sounds.json counts as
    // "sounds.json", the way an asset is spelled.
    for (const fs::path& file : FilesIn(input.data, true, {})) available.insert(Relative(file, input.data));

    std::vector<AssetReference> references;
    const int kindCount = KindCount(input.data, problems);
    for (const fs::path& file : FilesIn(input.data, false, {".json"})) {
        const std::optional<std::string> text = ReadText(file);
        // An unreadable file is parsed as empty text, which is discarded just like malformed JSON,
        // so both cases give the line below.
        const nlohmann::json root = nlohmann::json::parse(text.value_or(std::string()), nullptr, false);
        if (root.is_discarded()) {
            problems.push_back(Relative(file, input.root) + ": cannot be read as JSON");
            continue;
        }
        std::ranges::move(DataReferences(root, Relative(file, input.root), kindCount), std::back_inserter(references));
    }

    std::vector<std::string> assetFolders;
    for (const auto& entry : fs::directory_iterator(input.assets)) {
        if (entry.is_directory()) assetFolders.push_back(entry.path().filename().string());
    }
    for (const fs::path& folder : input.sources) {
        for (const fs::path& file : FilesIn(folder, true, {".cpp", ".h"})) {
            const std::optional<std::string> text = ReadText(file);
            if (!text) {
                problems.push_back(Relative(file, input.root) + ": cannot be read");
                continue;
            }
            SourceReferences found = SourceReferencesOf(StringLiterals(*text), Relative(file, input.root), assetFolders);
            std::ranges::move(found.references, std::back_inserter(references));
            std::ranges::move(found.problems, std::back_inserter(problems));
        }
    }

    // One line per name as written, so a pattern whose art is missing is one line, not one per
    // kind and skin.
    std::map<std::string, Missing> missing;
    std::vector<std::string> order;
    for (const AssetReference& reference : references) {
        if (available.contains(reference.asset)) continue;
        // Keyed by the pattern, not the filled-in name: with fruit01.png and fruit03.png absent,
        // "fruit{0}.png" gets one entry with kinds 1 and 3. `order` keeps the sequence in which
        // names were first met, since the map sorts them.
        auto [entry, added] = missing.try_emplace(reference.written);
        if (added) order.push_back(reference.written);
        AddOnce(entry->second.referrers, reference.referrer);
        if (reference.kind > 0) AddOnce(entry->second.kinds, reference.kind);
    }
    for (const std::string& written : order) problems.push_back(Describe(written, missing[written]));
    return problems;
}

}  // namespace orchard::assetcheck
