// The settings as the store may hand them back after a crash, a tool or an older build wrote it:
// for every settings key, nothing, an integer or a text, decoded from the input. Loading must
// leave every setting within what it can hold and the equipped skin owned; loading again what
// that load saved must change nothing and warn about nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "framework/Variables.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "settings/SettingManager.h"

namespace {

using orchard::testing::Require;

// Every key the settings read, and one skin past the catalogue's five, which they must leave alone.
constexpr std::array<std::string_view, 17> kKeys = {"BGM",   "Sound", "Vibration", "FruitSkin", "Coin",  "CoinPrev", "CoinRewardCount", "CoinRewardTime",
                                                    "Skin0", "Skin1", "Skin2",     "Skin3",     "Skin4", "Skin5",    "Language",        "FirstTime",
                                                    "AimHintSeen"};

// A key's stored value, decoded by its first byte: nothing, a small integer (most ranges are
// small), any 32-bit integer, or a text of up to 63 bytes.
void WriteKey(engine::KeyValueStore& store, std::string_view key, orchard::testing::FuzzBytes& bytes) {
    switch (bytes.Next() % 4) {
        case 0: break;
        case 1: store.SetInt(key, static_cast<std::int8_t>(bytes.Next())); break;
        case 2: store.SetInt(key, bytes.NextInt32()); break;
        default: store.SetString(key, bytes.NextText()); break;
    }
}

struct Stored {
    std::optional<std::int32_t> number;
    std::optional<std::string> text;

    friend bool operator==(const Stored&, const Stored&) = default;
};

std::vector<Stored> StoredKeys(const engine::KeyValueStore& store) {
    std::vector<Stored> stored;
    for (std::string_view key : kKeys) {
        Stored value;
        if (store.GetInt(key, 0) == store.GetInt(key, 1)) value.number = store.GetInt(key);
        if (store.GetString(key, "a") == store.GetString(key, "b")) value.text = store.GetString(key);
        stored.push_back(value);
    }
    return stored;
}

/// The variables of the settings, as the game's data declares them.
struct Settings {
    orchard::VariableBool bgm{true};
    orchard::VariableBool sound{true};
    orchard::VariableBool vibration{true};
    orchard::VariableLanguage language{orchard::Language::English};
    orchard::VariableInt firstTime{0};
    orchard::VariableInt fruitSkin{0};
    orchard::VariableInt coin{0};
    orchard::VariableInt coinPrev{0};
    orchard::VariableInt coinRewardCount{3};
    orchard::VariableLong coinRewardTime{0};
    orchard::VariableBool aimHintSeen{false};
    std::array<orchard::VariableBool, 5> hasSkins{orchard::VariableBool{true}, orchard::VariableBool{}, orchard::VariableBool{},
                                                  orchard::VariableBool{}, orchard::VariableBool{}};

    orchard::SettingManager::Setup Setup() {
        orchard::SettingManager::Setup setup{.bgm = &bgm,
                                             .sound = &sound,
                                             .vibration = &vibration,
                                             .language = &language,
                                             .firstTimeConnection = &firstTime,
                                             .fruitSkin = &fruitSkin,
                                             .coin = &coin,
                                             .coinPrev = &coinPrev,
                                             .coinRewardCount = &coinRewardCount,
                                             .coinRewardTime = &coinRewardTime,
                                             .aimHintSeen = &aimHintSeen};
        for (orchard::VariableBool& owned : hasSkins) setup.hasSkins.push_back(&owned);
        return setup;
    }

    [[nodiscard]] std::vector<std::string> Values() const {
        std::vector<std::string> values;
        for (const orchard::VariableBase* variable : std::initializer_list<const orchard::VariableBase*>{
                 &bgm, &sound, &vibration, &language, &firstTime, &fruitSkin, &coin, &coinPrev, &coinRewardCount, &coinRewardTime, &aimHintSeen}) {
            values.push_back(variable->BoxedValue().Text());
        }
        for (const orchard::VariableBool& owned : hasSkins) values.push_back(owned.BoxedValue().Text());
        return values;
    }
};

/// Counts the warning and error lines written while it is listening.
struct LogCounter {
    void OnLine(engine::LogLevel level, std::string_view) { lines += level != engine::LogLevel::Information; }
    int lines = 0;
};

// In this order, so that at exit the engine, which lets go of the variables as it tears the
// settings store down, goes first.
Settings settings;
std::unique_ptr<orchard::testing::FuzzEngine> fuzzEngine;
orchard::SettingManager* manager = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orchard::testing::QuietLog();
    fuzzEngine = std::make_unique<orchard::testing::FuzzEngine>("ko-KR");
    manager = &fuzzEngine->Get().GetScenes().CreateObject("Settings").AddComponent<orchard::SettingManager>(settings.Setup());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::KeyValueStore& store = fuzzEngine->Get().GetStore();
    store.DeleteAll();
    orchard::testing::FuzzBytes bytes(data, size);
    for (std::string_view key : kKeys) WriteKey(store, key, bytes);

    manager->Load();
    const int skin = settings.fruitSkin.Value();
    Require(skin >= 0 && skin < static_cast<int>(settings.hasSkins.size()) && settings.hasSkins[static_cast<std::size_t>(skin)].Value(),
            "the equipped skin is one the player owns");
    Require(settings.hasSkins[0].Value(), "the basic skin is owned");
    const auto language = static_cast<int>(settings.language.Value());
    Require(language >= 0 && language < static_cast<int>(orchard::Language::End), "the language is one of the game's");
    Require(settings.coin.Value() >= 0 && settings.coinPrev.Value() >= 0, "no balance is negative");
    Require(settings.coinRewardCount.Value() >= 0 && settings.coinRewardCount.Value() <= 3, "0 to 3 reward claims are left");
    Require(settings.coinRewardTime.Value() >= 0, "the reward time is not before year 1");
    Require(settings.firstTime.Value() == 1, "a load marks the first start done");

    const std::vector<std::string> loaded = settings.Values();
    const std::vector<Stored> saved = StoredKeys(store);
    LogCounter counter;
    engine::Log::OnLine().AddListener<&LogCounter::OnLine>(&counter);
    manager->Load();
    engine::Log::OnLine().RemoveListener<&LogCounter::OnLine>(&counter);
    Require(counter.lines == 0, "what a load saved loads again without a warning");
    Require(settings.Values() == loaded, "what a load saved loads again as the same settings");
    Require(StoredKeys(store) == saved, "a second load saves what the first saved");
    return 0;
}
