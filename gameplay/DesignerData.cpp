/*
 * Fills the shared data of a run from files in the asset folders, in an order that matters. The
 * variables come first, because the fruit catalogue, the audio switches and the settings list all
 * draw on them. The box is checked once both the tuning and the fruits are in, and the settings
 * list is built after the fruits, from which it takes the skins.
 */
#include "gameplay/DesignerData.h"

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "framework/JsonFile.h"
#include "framework/Variables.h"
#include "gameplay/Fruit.h"
#include "settings/FontList.h"
#include "settings/TextTable.h"

#include <algorithm>

namespace orchard {

namespace {

// A file that is not found gives no value, so the caller's test skips its loader and the defaults
// stay.
std::optional<nlohmann::json> ReadDataFile(const char* name) {
    const std::filesystem::path path = engine::GetApplication().FindAsset(name);
    if (path.empty()) return std::nullopt;
    return ReadJsonFile(path);
}

// A fruit wider than the box would rest on the walls above the deadline and end every game.
void FitBoxAroundFruits(GameTuning& tuning, const FruitSettings& fruits, std::string_view tuningSource, std::string_view fruitsSource) {
    // Adding one turns the last kind's index into a count; the smaller of the two keeps the loop
    // inside a shorter catalogue, and kinds past that index are not measured.
    const std::size_t kindsInPlay = std::min(fruits.Data().size(), static_cast<std::size_t>(FruitKind::Eleven) + 1);
    for (std::size_t kind = 0; kind < kindsInPlay; ++kind) {
        const float width = 2.0f * fruits.Data()[kind].Radius * Fruit::kWeight;
        // An exact fit is refused too: with a half width of 2.5, a fruit 5 across already fails.
        if (width < 2.0f * tuning.boxHalfWidth) continue;
        const float fallback = GameTuning{}.boxHalfWidth;
        // Logged before the assignment below, so that the message shows the refused value; kinds
        // are counted from 1 in it.
        engine::Log::Error("{0}: \"boxHalfWidth\" {1} leaves the box narrower than fruit kind {2} of {3}, {4} across; it goes back to {5}",
                           tuningSource, tuning.boxHalfWidth, kind + 1, fruitsSource, width, fallback);
        tuning.boxHalfWidth = fallback;
        return;
    }
}

std::unique_ptr<GoogleSheetTable> ReadGameTexts() {
    const std::filesystem::path file = "localization/game.csv";
    const std::filesystem::path path = engine::GetApplication().FindAsset(file);
    // A missing file still gives a table, made with the stem "game", so the caller can add the
    // result without a test.
    return path.empty() ? std::make_unique<GoogleSheetTable>(file.stem().string()) : ReadTextTableFile(path);
}

SettingManager::Setup SettingsOf(const VariableRegistry& variables, const FruitSettings& fruits) {
    SettingManager::Setup settings;
    settings.bgm = variables.Get<VariableBool>("BGM");
    settings.sound = variables.Get<VariableBool>("Sound");
    settings.vibration = variables.Get<VariableBool>("Vibration");
    settings.language = variables.Get<VariableLanguage>("Language");
    settings.firstTimeConnection = variables.Get<VariableInt>("FirstTime");
    // The skin and its ownership come from the catalogue rather than by a name written here, so
    // the fruits have to be loaded by now.
    settings.fruitSkin = fruits.CurrentSkin();
    settings.coin = variables.Get<VariableInt>("Coin");
    settings.coinPrev = variables.Get<VariableInt>("CoinPrev");
    settings.coinRewardCount = variables.Get<VariableInt>("CoinRewardCount");
    settings.coinRewardTime = variables.Get<VariableLong>("CoinRewardTime");
    settings.aimHintSeen = variables.Get<VariableBool>("AimHintSeen");
    settings.hasSkins = fruits.HasSkins();
    return settings;
}

}  // namespace

void DesignerData::Load() {
    if (auto root = ReadDataFile("variables.json")) variables.Load(*root, "variables.json");
    // Stands outside the test above, so it runs even when there was no file to load.
    variables.MakeAllLive();
    if (auto root = ReadDataFile("events.json")) events.Load(*root, "events.json");
    if (auto root = ReadDataFile("game.json")) tuning.Load(*root, "game.json");
    if (auto root = ReadDataFile("fruits.json")) fruits.Load(*root, "fruits.json", variables);
    FitBoxAroundFruits(tuning, fruits, "game.json", "fruits.json");
    if (auto root = ReadDataFile("shop.json")) products = ReadCoinProducts(*root, "shop.json");
    if (auto root = ReadDataFile("gameover_timeline.json")) gameoverTimeline = ReadTimeline(*root, "gameover_timeline.json");
    if (auto root = ReadDataFile("sounds.json")) ReadSoundList(*root, "sounds.json", audio);
    audio.backgroundMusic = variables.Get<VariableBool>("BGM");
    audio.sound = variables.Get<VariableBool>("Sound");
    if (auto root = ReadDataFile("fonts.json")) ReadFontList(*root, "fonts.json", fonts);
    if (auto root = ReadDataFile("store.json")) storePage.Load(*root, "store.json");
    texts.AddTable(ReadGameTexts());
    if (auto root = ReadDataFile("ads.json")) adSetting.Load(*root, "ads.json");
    if (auto root = ReadDataFile("online.json")) onlineSetting.Load(*root, "online.json");
    settings = SettingsOf(variables, fruits);
    // Not designer data, but a shared object every scene reads from its first frame.
    cloudData.ReadLocalCopy();
}

}  // namespace orchard
