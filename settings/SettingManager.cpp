/*
 * Moves the player's settings, coins and skins between the key-value store and the game's
 * variables. Load checks each stored value, replaces an unusable one with a default and fills the
 * variables; after that, a change to a watched variable calls Save, which writes the whole set and
 * flushes. Two flags hold Save back, one during Load and one during SaveTogether, and each of
 * those ends with a single Save of its own. If any variable is missing from the setup, loading,
 * saving and clearing do nothing.
 */
#include "settings/SettingManager.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/core/Assert.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/store/KeyValueStore.h"
#include "framework/JsonFile.h"
#include "framework/Variables.h"
#include "settings/Localization.h"

namespace orchard {

namespace {

// These names are the format of stores already written: after a rename the old value counts as
// absent and the setting starts at its default.
constexpr std::string_view kBgmKey = "BGM";
constexpr std::string_view kSoundKey = "Sound";
constexpr std::string_view kVibrationKey = "Vibration";
constexpr std::string_view kFruitSkinKey = "FruitSkin";
constexpr std::string_view kCoinKey = "Coin";
constexpr std::string_view kCoinPrevKey = "CoinPrev";
constexpr std::string_view kCoinRewardCountKey = "CoinRewardCount";
constexpr std::string_view kCoinRewardTimeKey = "CoinRewardTime";
constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kFirstTimeKey = "FirstTime";
constexpr std::string_view kAimHintSeenKey = "AimHintSeen";
// The rewarded coin claims of a fresh batch.
constexpr std::int32_t kCoinRewardsPerBatch = 3;

// Index 2 gives "Skin2". The index is the position in hasSkins, so reordering the skins would hand
// stored ownership to different ones.
std::string SkinKey(std::size_t index) { return "Skin" + std::to_string(index); }

// Whether `key` holds an integer: a key holding a text reads as the getter's default, whichever it is.
bool HoldsInt(const engine::KeyValueStore& store, std::string_view key) { return store.GetInt(key, 0) == store.GetInt(key, 1); }

// The stored text is quoted and escaped: whatever wrote the store, it cannot break the log line.
void WarnReplaced(const engine::KeyValueStore& store, std::string_view key, std::string_view expected, std::string_view used) {
    // HoldsInt decides which getter can show the value found, so the log names the actual content
    // and not a default.
    const std::string found = HoldsInt(store, key) ? engine::ToText(store.GetInt(key)) : "the text " + QuotedForLog(nlohmann::json(store.GetString(key)));
    engine::Log::Warning("Stored setting \"{0}\" holds {1}, not {2}; it starts at {3}", key, found, expected, used);
}

/// The integer under `key` when `accepts` takes it. An absent key gives `fallback` quietly (a
/// first start); anything else gives it with one warning, `expected` saying what would do.
std::int32_t ReadInt(const engine::KeyValueStore& store, std::string_view key, std::int32_t fallback, std::string_view expected,
                     const std::function<bool(std::int32_t)>& accepts) {
    // The absent key is handled first because HoldsInt cannot tell it from a text: both make the
    // getter return its default.
    if (!store.HasKey(key)) return fallback;
    if (HoldsInt(store, key) && accepts(store.GetInt(key))) return store.GetInt(key);
    WarnReplaced(store, key, expected, engine::ToText(fallback));
    return fallback;
}

// Any integer is a switch: nonzero is on.
bool ReadSwitch(const engine::KeyValueStore& store, std::string_view key, bool fallback) {
    return ReadInt(store, key, fallback ? 1 : 0, "a number", [](std::int32_t) { return true; }) != 0;
}

/// A tick count, kept as decimal text as it needs 64 bits; a text that is not one, or a count
/// before year 1, gives 0 with one warning.
std::int64_t ReadTicks(const engine::KeyValueStore& store, std::string_view key) {
    if (!store.HasKey(key)) return 0;
    // A key holding an integer is refused even if the number would fit, as Save writes this one as
    // text.
    if (!HoldsInt(store, key)) {
        const std::string text = store.GetString(key);
        std::int64_t ticks = -1;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), ticks);
        // The whole text must be used up: "12x" parses as 12 but stops at the x and is refused.
        // "-5" parses fully and fails the sign test, and a number beyond 64 bits fails through the
        // error code.
        if (parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() && ticks >= 0) return ticks;
    }
    WarnReplaced(store, key, "a count of ticks in decimal text, 0 or more", "\"0\"");
    return 0;
}

// End is one past the last language, so it is refused too; this makes the cast to Language in Load
// sound.
bool IsLanguage(std::int32_t value) { return value >= 0 && value < static_cast<std::int32_t>(Language::End); }

}  // namespace

SettingManager::SettingManager(Setup setup)
    : setup_(std::move(setup)),
      isComplete_(setup_.bgm && setup_.sound && setup_.vibration && setup_.language && setup_.firstTimeConnection && setup_.fruitSkin &&
                  setup_.coin && setup_.coinPrev && setup_.coinRewardCount && setup_.coinRewardTime && setup_.aimHintSeen &&
                  std::ranges::none_of(setup_.hasSkins, [](const VariableBool* owned) { return owned == nullptr; })) {}

void SettingManager::OnSingletonAwake() {
    ORCHARD_CHECK(isComplete_, "Declare every variable the settings store keeps in data/variables.json, and an ownership variable for every skin in data/fruits.json; until then no setting is loaded or saved.");
}

// The variables whose change alone triggers a save. The language is left out because it has its
// own listener, and the reward count and time are left out too: a change to those is written by
// the next Save, whatever causes it.
std::vector<VariableBase*> SettingManager::Watched() const {
    std::vector<VariableBase*> watched{setup_.bgm, setup_.sound, setup_.vibration, setup_.firstTimeConnection, setup_.coin, setup_.coinPrev, setup_.fruitSkin, setup_.aimHintSeen};
    watched.insert(watched.end(), setup_.hasSkins.begin(), setup_.hasSkins.end());
    return watched;
}

void SettingManager::OnEnable() {
    // The same test guards OnDisable, so an incomplete setup neither adds nor removes listeners
    // and its null variables are not touched.
    if (!isComplete_) return;
    for (VariableBase* variable : Watched()) variable->OnBoxedValueChanged().AddListener<&SettingManager::Save>(this);
    setup_.language->OnBoxedValueChanged().AddListener<&SettingManager::OnLanguagePicked>(this);
}

void SettingManager::OnDisable() {
    if (!isComplete_) return;
    for (VariableBase* variable : Watched()) variable->OnBoxedValueChanged().RemoveListener<&SettingManager::Save>(this);
    setup_.language->OnBoxedValueChanged().RemoveListener<&SettingManager::OnLanguagePicked>(this);
}

void SettingManager::Load() {
    if (!isComplete_) return;
    // Each SetValue below may notify Save. Without the flag, the first one would write variables
    // not yet loaded over the stored values still to be read.
    isLoading_ = true;
    const engine::KeyValueStore& store = engine::GetStore();

    // Ownership is read first: the equipped skin must be one of the owned.
    std::vector<bool> owned(setup_.hasSkins.size(), true);
    // Index 0 is skipped and stays true: the first skin is owned whatever the store says.
    for (std::size_t i = 1; i < owned.size(); ++i) owned[i] = ReadSwitch(store, SkinKey(i), false);
    // The sign is tested before the cast, as a negative number would turn into a huge index. With
    // skins 0 and 2 owned out of four, a stored 2 is kept, while 1 or 7 falls back to 0 with a
    // warning.
    const auto isOwnedSkin = [&owned](std::int32_t skin) { return skin == 0 || (skin > 0 && static_cast<std::size_t>(skin) < owned.size() && owned[skin]); };
    const auto isBalance = [](std::int32_t coins) { return coins >= 0; };

    setup_.bgm->SetValue(ReadSwitch(store, kBgmKey, true));
    setup_.sound->SetValue(ReadSwitch(store, kSoundKey, true));
    setup_.vibration->SetValue(ReadSwitch(store, kVibrationKey, true));
    setup_.fruitSkin->SetValue(ReadInt(store, kFruitSkinKey, 0, "an owned skin", isOwnedSkin));
    setup_.coin->SetValue(ReadInt(store, kCoinKey, 0, "0 or more", isBalance));
    setup_.coinPrev->SetValue(ReadInt(store, kCoinPrevKey, 0, "0 or more", isBalance));
    // The "0 to 3" of the warning is plain text and has to be changed together with
    // kCoinRewardsPerBatch.
    setup_.coinRewardCount->SetValue(ReadInt(store, kCoinRewardCountKey, kCoinRewardsPerBatch, "0 to 3",
                                             [](std::int32_t claims) { return claims >= 0 && claims <= kCoinRewardsPerBatch; }));
    setup_.coinRewardTime->SetValue(ReadTicks(store, kCoinRewardTimeKey));
    for (std::size_t i = 0; i < owned.size(); ++i) setup_.hasSkins[i]->SetValue(owned[i]);

    // The device's language is only the fallback, for a store with no usable language.
    const Language deviceLanguage = Localization::GetCultureLanguage(engine::GetApplication().DeviceCulture());
    const auto language = static_cast<Language>(ReadInt(store, kLanguageKey, static_cast<std::int32_t>(deviceLanguage), "a language, 0 to 17", IsLanguage));
    // When a language is forced for this run, the stored one is remembered here so that Save
    // writes it back and the forced one does not outlive the run. This is set before SetValue,
    // while isLoading_ keeps OnLanguagePicked from clearing it.
    storedLanguage_ = setup_.languageForRun ? std::optional(language) : std::nullopt;
    setup_.language->SetValue(setup_.languageForRun.value_or(language));

    setup_.firstTimeConnection->SetValue(ReadInt(store, kFirstTimeKey, 0, "0 or 1", [](std::int32_t mark) { return mark == 0 || mark == 1; }));
    // A store that has started the game before the hint existed belongs to a player who has played.
    setup_.aimHintSeen->SetValue(ReadSwitch(store, kAimHintSeenKey, setup_.firstTimeConnection->Value() == 1));
    // The mark is raised only after the hint's default above has read it. Raised earlier, it would
    // make a first start look like a returning player and count the hint as seen.
    if (setup_.firstTimeConnection->Value() == 0) setup_.firstTimeConnection->SetValue(1);

    // Listeners run while the flag is still up, so whatever they change goes into the one Save
    // below. The flag must drop before that call, or Save would return without writing.
    onFirstLoadCompleted_.Invoke();
    isLoading_ = false;
    Save();
}

void SettingManager::Save() {
    // A change that arrives under either flag is not lost: it stays in its variable, and the Save
    // at the end of Load or SaveTogether writes it.
    if (isLoading_ || savingTogether_ || !isComplete_) return;
    engine::KeyValueStore& store = engine::GetStore();
    store.SetInt(kBgmKey, setup_.bgm->Value() ? 1 : 0);
    store.SetInt(kSoundKey, setup_.sound->Value() ? 1 : 0);
    store.SetInt(kVibrationKey, setup_.vibration->Value() ? 1 : 0);
    store.SetInt(kLanguageKey, static_cast<std::int32_t>(storedLanguage_.value_or(setup_.language->Value())));
    store.SetInt(kFirstTimeKey, setup_.firstTimeConnection->Value());
    store.SetInt(kAimHintSeenKey, setup_.aimHintSeen->Value() ? 1 : 0);
    store.SetInt(kFruitSkinKey, setup_.fruitSkin->Value());
    store.SetInt(kCoinKey, setup_.coin->Value());
    store.SetInt(kCoinPrevKey, setup_.coinPrev->Value());
    store.SetInt(kCoinRewardCountKey, setup_.coinRewardCount->Value());
    store.SetString(kCoinRewardTimeKey, std::to_string(setup_.coinRewardTime->Value()));
    for (std::size_t i = 1; i < setup_.hasSkins.size(); ++i) store.SetInt(SkinKey(i), setup_.hasSkins[i]->Value() ? 1 : 0);
    // The first skin is written as owned whatever its variable holds, matching how Load treats it.
    store.SetInt(SkinKey(0), 1);
    store.Flush();
}

// Groups several changes into one write. If `change` takes coins and grants a skin, both notices
// are held back and one Save stores the two together, so no flush holds the payment without the
// skin.
void SettingManager::SaveTogether(const std::function<void()>& change) {
    // A nested call only runs its change; the outermost call lowers the flag and saves.
    if (savingTogether_) {
        change();
        return;
    }
    savingTogether_ = true;
    change();
    savingTogether_ = false;
    Save();
}

// Resets the store, not the variables. They keep their values until the next Load, and a Save
// before then writes them over what is set here.
void SettingManager::Clear() {
    if (!isComplete_) return;
    engine::KeyValueStore& store = engine::GetStore();
    store.SetInt(kBgmKey, 1);
    store.SetInt(kSoundKey, 1);
    store.SetInt(kVibrationKey, 1);
    // English is stored outright, so the next Load finds a language and does not consult the
    // device.
    store.SetInt(kLanguageKey, static_cast<std::int32_t>(Language::English));
    store.SetInt(kFirstTimeKey, 0);
    // Written as 0, not left absent, so Load reads it as unseen without using its fallback.
    store.SetInt(kAimHintSeenKey, 0);
    store.SetInt(kFruitSkinKey, 0);
    store.SetInt(kCoinKey, 0);
    // The current value is kept here, and the reward count and time are not written at all, so
    // these three survive a clear.
    store.SetInt(kCoinPrevKey, setup_.coinPrev->Value());
    // Index 0 needs no entry, since Load does not read it.
    for (std::size_t i = 1; i < setup_.hasSkins.size(); ++i) store.SetInt(SkinKey(i), 0);
    store.Flush();
}

void SettingManager::OnLanguagePicked() {
    // Only the player changes the language after the load: from then on the choice is stored.
    if (!isLoading_) storedLanguage_.reset();
    Save();
}

}  // namespace orchard
