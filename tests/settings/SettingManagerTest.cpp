/*
 * Checks how the settings travel between the live variables and the key-value store: loaded at
 * start, repaired when a stored value does not fit, and saved when a watched variable changes.
 * Each test makes runs of the game on a temporary folder, and a later run on the same folder
 * stands for a restart. Results are compared as maps of text by key, one taken from the variables
 * and one from the store's file through a second connection, so a value held only in memory does
 * not pass as saved. One run has to end before the next begins, because the store is reached
 * through an engine-wide accessor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/store/KeyValueStore.h"
#include "framework/Variables.h"
#include "gameplay/DesignerData.h"
#include "settings/AudioManager.h"
#include "settings/Localization.h"
#include "settings/SettingManager.h"
#include "tests/common/EngineHarness.h"
#include "tests/common/LogCapture.h"
#include "tests/common/TemporaryFolder.h"
#include "ui/scene/SplashScene.h"

namespace {

namespace fs = std::filesystem;

using orchard::Language;
using orchard::SettingManager;
using orchard::testing::LogCapture;
using orchard::testing::TemporaryFolder;

// What the settings keep, by key; each variable has its key's name.
const std::vector<std::string> kKeys = {"BGM",   "Sound", "Vibration", "FruitSkin", "Coin",     "CoinPrev",  "CoinRewardCount", "CoinRewardTime",
                                        "Skin0", "Skin1", "Skin2",     "Skin3",     "Skin4",    "Language", "FirstTime"};

using Stored = std::variant<std::int32_t, std::string>;
// By key: an integer as its digits, a text in quotes, "absent".
using Contents = std::map<std::string, std::string>;

// The quotes keep types apart: the integer 0 shows as 0 and the text "0" with its quotes, so a
// value stored under the wrong type fails a comparison.
std::string Shown(const Stored& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    return '"' + std::get<std::string>(value) + '"';
}

// Keeps the value's type, because the load treats the integer 50 and the text "50" differently.
void Write(engine::KeyValueStore& store, const std::string& key, const Stored& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        store.SetInt(key, *number);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// Turns the store into comparable text, covering just the keys in kKeys; a key outside that list
// would go unnoticed.
Contents Read(const engine::KeyValueStore& store) {
    Contents contents;
    for (const std::string& key : kKeys) {
        // Finds the type by asking twice with different defaults. A stored integer answers the
        // same both times; a text or a missing key gives back 0 and then 1.
        const bool isInt = store.GetInt(key, 0) == store.GetInt(key, 1);
        // Absence is tested first, since a missing key also fails the integer probe and would be
        // read as a text.
        contents[key] = !store.HasKey(key) ? "absent" : isInt ? Shown(store.GetInt(key)) : Shown(store.GetString(key));
    }
    return contents;
}

// What an earlier run left: every setting away from its default.
const std::map<std::string, Stored> kEarlierRun = {
    {"BGM", 0},       {"Sound", 0},   {"Vibration", 0}, {"FruitSkin", 2}, {"Coin", 50},    {"CoinPrev", 40},  {"CoinRewardCount", 1},
    {"CoinRewardTime", "999"}, {"Skin0", 1}, {"Skin1", 0}, {"Skin2", 1}, {"Skin3", 0}, {"Skin4", 1}, {"Language", 2}, {"FirstTime", 1},
};
// The same run as the variables show it once loaded: switches as True or False, language 2 by its
// name, and the reward time as a number without the quotes of its stored text.
const Contents kEarlierRunLive = {
    {"BGM", "False"}, {"Sound", "False"}, {"Vibration", "False"}, {"FruitSkin", "2"}, {"Coin", "50"},        {"CoinPrev", "40"},
    {"CoinRewardCount", "1"}, {"CoinRewardTime", "999"}, {"Skin0", "True"}, {"Skin1", "False"}, {"Skin2", "True"}, {"Skin3", "False"},
    {"Skin4", "True"}, {"Language", "Japanese"}, {"FirstTime", "1"},
};

// Brings values to be written into the form Read() gives, so both can be compared directly.
Contents ShownAll(const std::map<std::string, Stored>& values) {
    Contents contents;
    for (const auto& [key, value] : values) contents[key] = Shown(value);
    return contents;
}

/// One start of the game on a data folder, on a device whose culture is Korean: a headless
/// engine, the designer data of data/ and the settings store over its variables.
class SettingsRun {
public:
    // The harness is the first member, so the engine is up before the designer data is loaded.
    explicit SettingsRun(const fs::path& folder, std::optional<Language> languageForRun = {}) : harness(Options(folder)) {
        data.Load();
        data.settings.languageForRun = languageForRun;
    }
    // Members are destroyed in reverse, the data before the harness. Ending the scenes here tears
    // the components down while the variables they use are still alive.
    ~SettingsRun() { harness.Scenes().DestroyAll(); }

    /// Wakes the store and loads it, as the platform facade does at start.
    SettingManager& Start() {
        // Spawning reads nothing from the store yet. A test that must listen during the load
        // spawns the manager itself and calls Load() later.
        settings = &harness.Spawn<SettingManager>("Settings", data.settings);
        settings->Load();
        return *settings;
    }

    // Static because the store belongs to the running engine, so it may be used only while a run
    // is alive.
    [[nodiscard]] static engine::KeyValueStore& Store() { return engine::GetStore(); }
    /// What the store's file holds, read by a connection of its own.
    [[nodiscard]] static Contents OnDisk() { return Read(engine::KeyValueStore(engine::GetStore().File())); }

    // Each key is looked up as a variable's name without a null check, so a key in kKeys without a
    // variable would crash here.
    [[nodiscard]] Contents Live() const {
        Contents contents;
        for (const std::string& key : kKeys) contents[key] = data.variables.Find(key)->BoxedValue().Text();
        return contents;
    }

    // The name must exist with exactly this type, as the result is dereferenced unchecked. The
    // variable can be changed even through a const run.
    template <typename V>
    V& Variable(const std::string& name) const {
        return *data.variables.Get<V>(name);
    }

    orchard::testing::EngineHarness harness;
    orchard::DesignerData data;
    // Null until Start() runs or a test spawns the manager itself.
    SettingManager* settings = nullptr;

private:
    // Static, since it is called while the first member is still being built. Korean has the
    // number 1, so a language taken from the device cannot be mistaken for English, which is 0.
    static engine::EngineOptions Options(const fs::path& folder) {
        engine::EngineOptions options;
        options.dataFolder = folder;
        options.culture = "ko-KR";
        return options;
    }
};

/// Whether any settings key had reached the store, each time it looked during a load.
struct WriteWatcher {
    void Look() {
        // The count proves that the listener ran at all; a watcher that was never called would
        // also report no write.
        ++looks;
        // Once a key has been seen the flag stays set, whatever later looks find.
        sawWrite = sawWrite || std::ranges::any_of(kKeys, [](const std::string& key) { return engine::GetStore().HasKey(key); });
    }
    int looks = 0;
    bool sawWrite = false;
};

TEST(SettingManager, AFreshInstallStartsFromTheDefaultsInTheDeviceLanguageAndWritesEveryKeyAtTheEnd) {
    const TemporaryFolder folder;
    SettingsRun run(folder.Path());
    // Spawned without loading, so that the watcher is attached before the first value changes.
    run.settings = &run.harness.Spawn<SettingManager>("Settings", run.data.settings);
    WriteWatcher watcher;
    run.Variable<orchard::VariableLanguage>("Language").OnBoxedValueChanged().AddListener<&WriteWatcher::Look>(&watcher);
    run.Variable<orchard::VariableInt>("FirstTime").OnBoxedValueChanged().AddListener<&WriteWatcher::Look>(&watcher);
    run.settings->OnFirstLoadCompleted().AddListener<&WriteWatcher::Look>(&watcher);
    const LogCapture log;
    run.settings->Load();

    // One look each for the language turning Korean, FirstTime going from 0 to 1 and the
    // first-load event.
    EXPECT_EQ(watcher.looks, 3);
    EXPECT_FALSE(watcher.sawWrite) << "a key was written before the load ended";
    EXPECT_FALSE(run.settings->IsLoading());
    const Contents defaults = {
        {"BGM", "True"}, {"Sound", "True"}, {"Vibration", "True"}, {"FruitSkin", "0"}, {"Coin", "0"}, {"CoinPrev", "0"}, {"CoinRewardCount", "3"},
        {"CoinRewardTime", "0"}, {"Skin0", "True"}, {"Skin1", "False"}, {"Skin2", "False"}, {"Skin3", "False"}, {"Skin4", "False"},
        {"Language", "Korean"}, {"FirstTime", "1"},
    };
    EXPECT_EQ(run.Live(), defaults);
    // The same settings in stored form: switches as 1 or 0, the language as its number, and the
    // reward time as text.
    const Contents written = {
        {"BGM", "1"}, {"Sound", "1"}, {"Vibration", "1"}, {"FruitSkin", "0"}, {"Coin", "0"}, {"CoinPrev", "0"}, {"CoinRewardCount", "3"},
        {"CoinRewardTime", "\"0\""}, {"Skin0", "1"}, {"Skin1", "0"}, {"Skin2", "0"}, {"Skin3", "0"}, {"Skin4", "0"}, {"Language", "1"},
        {"FirstTime", "1"},
    };
    EXPECT_EQ(SettingsRun::OnDisk(), written) << "every key is on disk once the load is over";
    EXPECT_TRUE(log.Warnings().empty() && log.Errors().empty());
}

TEST(SettingManager, AStoredEnglishIsKeptOnADeviceOfAnotherLanguage) {
    const TemporaryFolder folder;
    SettingsRun run(folder.Path());
    // English is 0, so the load must tell a stored zero from a missing key, for which the device's
    // Korean would be taken.
    SettingsRun::Store().SetInt("Language", 0);
    run.Start();
    EXPECT_EQ(run.Variable<orchard::VariableLanguage>("Language").Value(), Language::English);
    EXPECT_EQ(SettingsRun::OnDisk()["Language"], "0");
}

TEST(SettingManager, EveryWatchedChangeIsOnDiskAtOnceAndTheRewardCountersWaitForTheNext) {
    const TemporaryFolder folder;
    SettingsRun run(folder.Path());
    run.Start();
    auto expectOnDisk = [](const std::string& key, const std::string& shown) { EXPECT_EQ(SettingsRun::OnDisk()[key], shown) << key; };

    // A change of either reward counter does not save by itself. The file keeps 3 and "0" until
    // the change of Coin below causes a save, which takes both along.
    run.Variable<orchard::VariableInt>("CoinRewardCount").SetValue(2);
    // Far above 2147483647, the largest 32-bit integer, so it would not fit the store's integers
    // and is kept as text.
    run.Variable<orchard::VariableLong>("CoinRewardTime").SetValue(638000000000000000);
    expectOnDisk("CoinRewardCount", "3");
    expectOnDisk("CoinRewardTime", "\"0\"");
    run.Variable<orchard::VariableInt>("Coin").SetValue(5);
    expectOnDisk("Coin", "5");
    expectOnDisk("CoinRewardCount", "2");
    expectOnDisk("CoinRewardTime", "\"638000000000000000\"");

    for (const char* name : {"BGM", "Sound", "Vibration", "Skin1", "Skin4"}) {
        auto& flag = run.Variable<orchard::VariableBool>(name);
        // Flips whatever the default is, so each one is a real change: BGM goes from on to 0,
        // Skin1 from off to 1.
        flag.SetValue(!flag.Value());
        expectOnDisk(name, flag.Value() ? "1" : "0");
    }
    run.Variable<orchard::VariableInt>("FruitSkin").SetValue(4);
    expectOnDisk("FruitSkin", "4");
    run.Variable<orchard::VariableInt>("CoinPrev").SetValue(5);
    expectOnDisk("CoinPrev", "5");
    run.Variable<orchard::VariableLanguage>("Language").SetValue(Language::Hebrew);
    // The language is stored by number, and Hebrew's is 15.
    expectOnDisk("Language", "15");
}

TEST(SettingManager, ARestartKeepsEverySetting) {
    const TemporaryFolder folder;
    Contents before;
    {
        // The block ends this run before the second one opens the same folder.
        SettingsRun first(folder.Path());
        first.Start();
        first.Variable<orchard::VariableBool>("Vibration").SetValue(false);
        first.Variable<orchard::VariableBool>("Skin3").SetValue(true);
        first.Variable<orchard::VariableInt>("FruitSkin").SetValue(3);
        // Both counters are set before Coin, because they reach the file only with the next
        // watched change.
        first.Variable<orchard::VariableInt>("CoinRewardCount").SetValue(0);
        first.Variable<orchard::VariableLong>("CoinRewardTime").SetValue(638000000000000000);
        first.Variable<orchard::VariableInt>("Coin").SetValue(120);
        first.Variable<orchard::VariableLanguage>("Language").SetValue(Language::Polish);
        // Taken while the run is alive; its variables end with the block.
        before = first.Live();
    }
    SettingsRun second(folder.Path());
    // Listens before the start, so a value that was saved in a form the load refuses would show as
    // a warning.
    const LogCapture log;
    second.Start();
    EXPECT_EQ(second.Live(), before);
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(SettingManager, AfterClearARestartStartsAfreshInEnglishButKeepsTheCoinCounters) {
    const TemporaryFolder folder;
    {
        SettingsRun first(folder.Path());
        // Written before the start, so the load finds it as an earlier run's settings.
        for (const auto& [key, value] : kEarlierRun) Write(SettingsRun::Store(), key, value);
        first.Start().Clear();
        EXPECT_EQ(first.Live(), kEarlierRunLive) << "clearing leaves the live settings alone";
    }
    SettingsRun second(folder.Path());
    second.Start();
    // Coin falls back to 0 while CoinPrev, CoinRewardCount and CoinRewardTime keep 40, 1 and 999.
    // The language is English although the device is Korean, unlike on a fresh install.
    const Contents cleared = {
        {"BGM", "True"}, {"Sound", "True"}, {"Vibration", "True"}, {"FruitSkin", "0"}, {"Coin", "0"}, {"CoinPrev", "40"}, {"CoinRewardCount", "1"},
        {"CoinRewardTime", "999"}, {"Skin0", "True"}, {"Skin1", "False"}, {"Skin2", "False"}, {"Skin3", "False"}, {"Skin4", "False"},
        {"Language", "English"}, {"FirstTime", "1"},
    };
    EXPECT_EQ(second.Live(), cleared);
}

// One stored value that must be refused. The live value and the one the warning names differ only
// for FirstTime: it starts at 0, and the load then sets it to 1.
struct BadValueCase {
    std::string key;
    Stored found;
    /// The variable's value after the load, and what the load's save leaves in the store.
    std::string live;
    // In the form Shown() gives, so a stored text carries its quotes.
    std::string stored;
    /// The value the warning says the setting starts at.
    std::string used;
};

// Each value a setting cannot take gives one warning and that setting's default; the others load
// as stored. The device is Korean, the language of a language that is not one. Each case loads
// afresh from a store that holds only what it wrote.
TEST(SettingManager, AValueASettingCannotTakeGivesOneWarningAndItsDefaultAlone) {
    // Language runs from 0 to 17, so 18 is the first value past it. FruitSkin 3 is refused because
    // the earlier run has Skin3 at 0; the restart test keeps the same number with Skin3 on. The
    // reward time must be plain digits: a space, a sign or a trailing letter fails, and
    // 9223372036854775808 is one more than a signed 64-bit number holds. The right value under the
    // wrong type fails as well, such as the integer 999 there or the text "50" for Coin.
    const std::vector<BadValueCase> cases{
        {"Language", 99, "Korean", "1", "1"},
        {"Language", 18, "Korean", "1", "1"},
        {"Language", -1, "Korean", "1", "1"},
        {"Language", std::string("Japanese"), "Korean", "1", "1"},
        {"FruitSkin", 5, "0", "0", "0"},
        {"FruitSkin", 3, "0", "0", "0"},
        {"FruitSkin", -1, "0", "0", "0"},
        {"FruitSkin", std::string("2"), "0", "0", "0"},
        {"CoinRewardCount", 4, "3", "3", "3"},
        {"CoinRewardCount", -1, "3", "3", "3"},
        {"Coin", -5, "0", "0", "0"},
        {"Coin", std::string("50"), "0", "0", "0"},
        {"Coin", std::string("1\n[error] forged line"), "0", "0", "0"},
        {"CoinPrev", -2147483647 - 1, "0", "0", "0"},
        {"FirstTime", 2, "1", "1", "0"},
        {"FirstTime", -1, "1", "1", "0"},
        {"CoinRewardTime", std::string("12x"), "0", "\"0\"", "\"0\""},
        {"CoinRewardTime", std::string("-5"), "0", "\"0\"", "\"0\""},
        {"CoinRewardTime", std::string(""), "0", "\"0\"", "\"0\""},
        {"CoinRewardTime", std::string(" 5"), "0", "\"0\"", "\"0\""},
        {"CoinRewardTime", std::string("+5"), "0", "\"0\"", "\"0\""},
        {"CoinRewardTime", std::string("9223372036854775808"), "0", "\"0\"", "\"0\""},
        {"CoinRewardTime", 999, "0", "\"0\"", "\"0\""},
        {"BGM", std::string("off"), "True", "1", "1"},
        {"Skin4", std::string("yes"), "False", "0", "0"},
    };
    const TemporaryFolder folder;
    SettingsRun run(folder.Path());
    SettingManager& settings = run.Start();
    for (const BadValueCase& bad : cases) {
        // The cases share the same lines, so a failure needs the key and value to tell which one
        // it was.
        SCOPED_TRACE(bad.key + " = " + Shown(bad.found));
        // Clears the previous case's repaired values from the store, which the loop shares between
        // cases.
        SettingsRun::Store().DeleteAll();
        for (const auto& [key, value] : kEarlierRun) Write(SettingsRun::Store(), key, value);
        // Written after the earlier run's values, so it replaces the good one under its key.
        Write(SettingsRun::Store(), bad.key, bad.found);
        const LogCapture log;
        // The same manager loads again. The variables still hold the previous case's result, so
        // the comparison below also shows that the load replaced it.
        settings.Load();

        // Starts from the earlier run and changes the one key, so a side effect on another setting
        // would fail.
        Contents live = kEarlierRunLive;
        live[bad.key] = bad.live;
        EXPECT_EQ(run.Live(), live);
        Contents stored = ShownAll(kEarlierRun);
        stored[bad.key] = bad.stored;
        EXPECT_EQ(SettingsRun::OnDisk(), stored) << "the repair is saved, and nothing else changes";
        // Ends the test when the count is wrong, because the first warning is read next.
        ASSERT_EQ(log.Warnings().size(), 1u);
        const std::string& warning = log.Warnings()[0];
        EXPECT_NE(warning.find('"' + bad.key + '"'), std::string::npos) << warning;
        // A text is shown as a JSON string: quoted, its control characters escaped.
        const std::string found =
            std::holds_alternative<std::int32_t>(bad.found) ? Shown(bad.found) : "the text " + nlohmann::json(std::get<std::string>(bad.found)).dump();
        EXPECT_NE(warning.find(found), std::string::npos) << warning;
        EXPECT_TRUE(warning.ends_with("starts at " + bad.used)) << warning;
        EXPECT_EQ(warning.find('\n'), std::string::npos) << "a stored text cannot break the log line";
    }
}

// Any integer is a switch; only zero is off.
TEST(SettingManager, SwitchesTakeAnyNumberQuietly) {
    const TemporaryFolder folder;
    SettingsRun run(folder.Path());
    // Sound is on and Skin2 off by default, so those two show that the stored number was really
    // read; the negative BGM value shows that the sign does not matter.
    SettingsRun::Store().SetInt("BGM", -7);
    SettingsRun::Store().SetInt("Sound", 0);
    SettingsRun::Store().SetInt("Skin2", 42);
    const LogCapture log;
    run.Start();
    EXPECT_TRUE(run.Variable<orchard::VariableBool>("BGM").Value());
    EXPECT_FALSE(run.Variable<orchard::VariableBool>("Sound").Value());
    EXPECT_TRUE(run.Variable<orchard::VariableBool>("Skin2").Value());
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(SettingManager, ALanguageForTheRunIsShownAndNotStoredUntilThePlayerPicksOne) {
    const TemporaryFolder folder;
    {
        // The run's language differs from both the device's Korean and English, so each source can
        // be told apart.
        SettingsRun first(folder.Path(), Language::German);
        first.Start();
        EXPECT_EQ(first.Variable<orchard::VariableLanguage>("Language").Value(), Language::German);
        // Causes a save while German is shown. The file must still say 1, Korean, and not the
        // language lent to the run.
        first.Variable<orchard::VariableInt>("Coin").SetValue(5);
        EXPECT_EQ(SettingsRun::OnDisk()["Language"], "1") << "the device language is what a plain start would have stored";
        // A change after the load counts as the player's choice and is stored, French being 7.
        first.Variable<orchard::VariableLanguage>("Language").SetValue(Language::French);
        EXPECT_EQ(SettingsRun::OnDisk()["Language"], "7") << "the player's pick is stored";
    }
    {
        // Shows Arabic over the stored French. The third run, without a language of its own,
        // proves that French was left in the store.
        SettingsRun second(folder.Path(), Language::Arabic);
        second.Start();
        EXPECT_EQ(second.Variable<orchard::VariableLanguage>("Language").Value(), Language::Arabic);
    }
    SettingsRun third(folder.Path());
    third.Start();
    EXPECT_EQ(third.Variable<orchard::VariableLanguage>("Language").Value(), Language::French);
}

// The platform facade loads the settings as it wakes: a scene's first frame already has them,
// and the managers of later scenes, which destroy themselves, load nothing.
TEST(SettingManager, TheFirstSceneLoadsTheSettingsBeforeItsFirstFrameAndLaterScenesDoNot) {
    const TemporaryFolder folder;
    SettingsRun run(folder.Path());
    // Nothing is spawned by hand in this test; the splash scene brings its own manager, which has
    // to find these values.
    SettingsRun::Store().SetInt("BGM", 0);
    SettingsRun::Store().SetInt("Coin", 7);
    SettingsRun::Store().SetInt("Language", 2);
    orchard::RegisterSplashScene(run.harness.Scenes(), run.data);
    ASSERT_TRUE(run.harness.Scenes().LoadScene(orchard::kSplashSceneName));
    // Read before any frame is stepped, so the values must have arrived during LoadScene() itself.
    EXPECT_EQ(run.Variable<orchard::VariableInt>("Coin").Value(), 7);
    ASSERT_NE(orchard::Localization::Instance(), nullptr);
    EXPECT_EQ(orchard::Localization::Instance()->CurrentLanguage().Value(), Language::Japanese);
    run.harness.StepFrames(1);
    ASSERT_NE(orchard::AudioManager::Instance(), nullptr);
    // The stored 0 for BGM was in place in time: after the first frame no music is playing.
    EXPECT_FALSE(orchard::AudioManager::Instance()->IsBgmPlaying());

    SettingManager* const first = SettingManager::Instance();
    // A second load would carry this 99 into Coin; the variable staying at 7 shows that none took
    // place.
    SettingsRun::Store().SetInt("Coin", 99);
    ASSERT_TRUE(run.harness.Scenes().LoadScene(orchard::kSplashSceneName));
    run.harness.StepFrames(1);
    // The second scene's manager gave way, so the instance is still the very same object.
    EXPECT_EQ(SettingManager::Instance(), first);
    EXPECT_EQ(run.Variable<orchard::VariableInt>("Coin").Value(), 7);
}

TEST(SettingManager, WithoutEveryVariableNothingIsReadOrWritten) {
    const TemporaryFolder folder;
    SettingsRun run(folder.Path());
    SettingsRun::Store().SetInt("Coin", 7);
    // A copy, so that the run's own setup stays complete when one variable is taken out.
    SettingManager::Setup partial = run.data.settings;
    partial.coinRewardTime = nullptr;
    const LogCapture log;
    auto& settings = run.harness.Spawn<SettingManager>("Settings", partial);
    // The missing variable is reported when the manager wakes, before any load is asked for.
    EXPECT_EQ(log.Errors().size(), 1u);
    settings.Load();
    // With a complete setup this change would be saved at once.
    run.Variable<orchard::VariableBool>("BGM").SetValue(false);
    // The store holds 7, but Coin keeps its default because nothing was read.
    EXPECT_EQ(run.Variable<orchard::VariableInt>("Coin").Value(), 0);
    // The default -1 comes back only if the key is missing; a saved "off" would read as 0.
    EXPECT_EQ(SettingsRun::Store().GetInt("BGM", -1), -1);
}

}  // namespace
