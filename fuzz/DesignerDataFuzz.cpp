// The designer data files as a person may edit them: the first byte picks the file, the rest is
// its text, read by the loader the game reads that file with. Nothing may crash, hang or be
// undefined, whatever the numbers, and what the game builds its box from must come out sane.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/GameEventRegistry.h"
#include "framework/JsonFile.h"
#include "framework/VariableRegistry.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "gameplay/DesignerLists.h"
#include "gameplay/FruitSettings.h"
#include "gameplay/GameTuning.h"
#include "gameplay/scene/ViewFraming.h"
#include "ui/CoinProduct.h"

namespace {

using orchard::testing::Require;

void LoadVariables(const nlohmann::json& root) {
    orchard::VariableRegistry variables;
    variables.Load(root, "variables.json");
    variables.MakeAllLive();
}

void LoadEvents(const nlohmann::json& root) { orchard::GameEventRegistry().Load(root, "events.json"); }

void LoadTuning(const nlohmann::json& root) {
    orchard::GameTuning tuning;
    tuning.Load(root, "game.json");
    // The box and the trigger regions Box2D is given must have a size.
    Require(tuning.floorY < tuning.deadlineY && tuning.deadlineY < tuning.boxTopY && tuning.deadlineY < tuning.dropY,
            "the deadline lies inside the box, below the drop height");
    Require(tuning.boxHalfWidth > 0.0f && tuning.wallThickness > 0.0f && tuning.warningDepth > 0.0f, "the box's parts have a size");
    const orchard::ViewFraming view = orchard::FrameView(tuning, {1080.0f, 1920.0f}, {0.0f, 0.0f, 1080.0f, 1920.0f});
    Require(std::isfinite(view.halfHeight) && view.halfHeight > 0.0f && std::isfinite(view.centre.x) && std::isfinite(view.centre.y),
            "the view frames the field");
}

void LoadFruits(const nlohmann::json& root) {
    static const orchard::VariableRegistry variables = [] {
        orchard::VariableRegistry shipped;
        shipped.Load(nlohmann::json::parse(R"({"FruitSkin": {"type": "Int", "initial": 3}, "Skin0": {"type": "Bool", "initial": true}})"),
                     "variables.json");
        return shipped;
    }();
    orchard::FruitSettings fruits;
    (void)fruits.Load(root, "fruits.json", variables);
    for (const orchard::FruitData& kind : fruits.Data()) Require(kind.Radius > 0.0f && kind.Radius <= 5.0f, "every kind has a sane radius");
    const engine::Rect face = fruits.FaceArea();
    Require(face.width > 0.0f && face.height > 0.0f && face.x >= 0.0f && face.y >= 0.0f && face.x + face.width <= 1.0f &&
                face.y + face.height <= 1.0f,
            "the faces lie on the body");
}

void LoadTimeline(const nlohmann::json& root) { (void)orchard::ReadTimeline(root, "gameover_timeline.json"); }

void LoadSounds(const nlohmann::json& root) {
    orchard::AudioManager::Setup audio;
    orchard::ReadSoundList(root, "sounds.json", audio);
    Require(audio.channels >= 1, "there is a channel for effects");
}

void LoadShop(const nlohmann::json& root) {
    for (const std::optional<orchard::CoinProduct>& product : orchard::ReadCoinProducts(root, "shop.json")) {
        if (!product) continue;
        // A price taken from a balance never pays out or wraps.
        Require(product->Price >= 0 && product->Price <= orchard::CoinProduct::kLargestPrice, "every price is whole coins within the range");
        Require(!product->DisplayName.empty() && product->DisplayName.find_first_of("{}") == std::string::npos, "every name is a row identifier");
        const std::filesystem::path banner(product->Banner);
        Require(product->Banner.empty() || (product->Banner.ends_with(".png") && banner.is_relative() &&
                                            std::none_of(banner.begin(), banner.end(), [](const auto& part) { return part == ".."; })),
                "every banner is a picture inside the asset folders");
    }
}

// Picked by the first byte, counted from '0' and modulo the count: the seeds start with '0' to '6'.
constexpr void (*kLoaders[])(const nlohmann::json&) = {LoadVariables, LoadEvents, LoadTuning, LoadFruits, LoadTimeline, LoadSounds, LoadShop};

// The fruit catalogue loads the equipped skin's pictures, which needs a running engine. It has no
// asset folders: every picture a catalogue names is missing, and nothing is read from the disk.
std::unique_ptr<orchard::testing::FuzzEngine> engineForPictures;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orchard::testing::QuietLog();
    engineForPictures = std::make_unique<orchard::testing::FuzzEngine>("en-US");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::optional<nlohmann::json> root = orchard::ParseJson(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), "data");
    if (root) kLoaders[static_cast<std::uint8_t>(data[0] - '0') % std::size(kLoaders)](*root);
    return 0;
}
