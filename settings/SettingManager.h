#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"
#include "framework/Language.h"

namespace orchard {

class VariableBase;
class VariableBool;
class VariableInt;
class VariableLanguage;
class VariableLong;

/// Keeps the player's settings and small account state between runs in the device's key-value
/// store. It owns no values: it loads shared variables at start and writes them all back whenever
/// one of the watched ones changes, so whoever changes a setting gets it saved without calling
/// the store. The coin-reward counter and time are not watched; they reach the store with the
/// next save another change causes.
///
/// What the store hands back is checked: a value of the wrong type or out of its range gives one
/// warning naming the key, and that setting alone starts from its default.
class SettingManager : public engine::Singleton<SettingManager> {
public:
    /// The variables kept, all of which must be given; an incomplete setup keeps nothing.
    struct Setup {
        VariableBool* bgm = nullptr;
        VariableBool* sound = nullptr;
        VariableBool* vibration = nullptr;
        VariableLanguage* language = nullptr;
        /// 0 before the first load, 1 after it.
        VariableInt* firstTimeConnection = nullptr;
        VariableInt* fruitSkin = nullptr;
        VariableInt* coin = nullptr;
        /// The balance the coin displays showed last.
        VariableInt* coinPrev = nullptr;
        /// Rewarded coin claims left in the current batch.
        VariableInt* coinRewardCount = nullptr;
        /// The first claim of the batch, in 100 ns ticks since the start of year 1, local time.
        VariableLong* coinRewardTime = nullptr;
        /// Whether the player has dropped a fruit since the hint on how to aim was first shown.
        VariableBool* aimHintSeen = nullptr;
        /// Ownership per skin of the fruit catalogue; element 0 is the basic skin, always owned.
        std::vector<VariableBool*> hasSkins;
        /// Shown for this run instead of the stored language; saves go on writing the stored one
        /// until the player picks a language.
        std::optional<Language> languageForRun;
    };

    explicit SettingManager(Setup setup);

    [[nodiscard]] VariableInt* FirstTimeConnection() const { return setup_.firstTimeConnection; }
    /// True while `Load` runs; nothing is saved meanwhile.
    [[nodiscard]] bool IsLoading() const { return isLoading_; }
    /// Raised at the end of every load, before its save.
    [[nodiscard]] engine::Event<>& OnFirstLoadCompleted() { return onFirstLoadCompleted_; }

    /// Reads every setting into its variable (an absent key gives the setting's default; the
    /// language then comes from the device's culture), then saves, which writes back whatever
    /// had to be repaired. Called once per start, before the first frame.
    void Load();
    /// Writes every setting to its key and flushes the store; nothing while loading.
    void Save();
    /// Runs `change`, which sets several of the watched variables, and saves them all with one
    /// flush once it is over: a kill finds every one of those changes stored or none of them.
    void SaveTogether(const std::function<void()>& change);
    /// Writes the defaults over the stored settings (English, not the device language) and
    /// flushes, leaving the coin-reward keys, the basic skin and the live variables as they are:
    /// the next save writes the live values back.
    void Clear();

protected:
    void OnSingletonAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguagePicked();
    // The variables whose every change is saved.
    [[nodiscard]] std::vector<VariableBase*> Watched() const;

    Setup setup_;
    // False when a variable is missing: then nothing is read, written or watched.
    bool isComplete_;
    bool isLoading_ = false;
    // Inside `SaveTogether`: the saves its changes ask for wait for its end.
    bool savingTogether_ = false;
    // While the run shows a language of its own, the language the store keeps.
    std::optional<Language> storedLanguage_;
    engine::Event<> onFirstLoadCompleted_;
};

}  // namespace orchard
