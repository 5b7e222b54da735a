/*
 * Keeps the window's placement as a small JSON object in the data folder. Loading checks the
 * file's type, its JSON and then the four numbers, and gives a placement only when all of them
 * pass. Saving writes the same four keys, so a key renamed on one side must be renamed on the
 * other.
 */
#include "app/WindowMemory.h"

#include <span>
#include <string>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/OutputFile.h"
#include "framework/JsonFile.h"

namespace orchard {

namespace {

// As the command line takes sizes; a desktop's coordinates stay well inside the position range
// on any arrangement of displays.
constexpr int kLargestSide = 8192;
constexpr int kFarthestPosition = 65536;

// The JSON type decides, so 540.0 is refused although its value is whole. The range is checked
// before the narrowing to int.
std::optional<int> WholeIn(const nlohmann::json& root, const char* key, int lowest, int highest) {
    const auto found = root.find(key);
    if (found == root.end() || !found->is_number_integer()) return std::nullopt;
    const auto value = found->get<long long>();
    if (value < lowest || value > highest) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

// A file of the game's own, not an asset: named with its extension apart.
std::filesystem::path WindowMemoryFile(const std::filesystem::path& dataFolder) { return dataFolder / (std::string("window") + ".json"); }

std::optional<engine::WindowPlacement> LoadWindowPlacement(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = WindowMemoryFile(dataFolder);
    std::error_code error;
    // A missing file, as on a first run, returns here without a warning, and the error_code
    // overload keeps file system errors from throwing.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const std::optional<nlohmann::json> root = ReadJsonFile(file);
    if (!root) return std::nullopt;
    if (root->is_object()) {
        const auto x = WholeIn(*root, "x", -kFarthestPosition, kFarthestPosition);
        const auto y = WholeIn(*root, "y", -kFarthestPosition, kFarthestPosition);
        const auto width = WholeIn(*root, "width", 1, kLargestSide);
        const auto height = WholeIn(*root, "height", 1, kLargestSide);
        // These test presence, not value, so a window at 0, 0 passes, while one bad number
        // discards all four.
        if (x && y && width && height) return engine::WindowPlacement{*x, *y, *width, *height};
    }
    engine::Log::Warning("{0} holds no window place (x, y, width, height as whole numbers); the window opens centred", file.string());
    return std::nullopt;
}

bool SaveWindowPlacement(const std::filesystem::path& dataFolder, const engine::WindowPlacement& placement) {
    const nlohmann::json root = {{"x", placement.x}, {"y", placement.y}, {"width", placement.width}, {"height", placement.height}};
    const std::string text = root.dump() + "\n";
    engine::OutputFile file(WindowMemoryFile(dataFolder));
    file.Write(std::as_bytes(std::span(text)));
    // Closing gives the verdict on the save, so it has to follow the write and its result must
    // reach the caller.
    return file.Close();
}

}  // namespace orchard
