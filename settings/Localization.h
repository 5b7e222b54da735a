#pragma once

#include <string_view>

#include "engine/events/Event.h"
#include "engine/scene/Singleton.h"
#include "framework/Language.h"

namespace orchard {

class VariableLanguage;

/// Owns the current language: the variable every label follows, and an event that relays each
/// of its changes.
class Localization : public engine::Singleton<Localization> {
public:
    /// `currentLanguage` is the same variable the settings store loads and saves.
    explicit Localization(VariableLanguage& currentLanguage) : currentLanguage_(&currentLanguage) {}

    [[nodiscard]] VariableLanguage& CurrentLanguage() const { return *currentLanguage_; }
    /// Raised with the new language after every change of the current language.
    [[nodiscard]] engine::Event<Language>& OnLanguageChanged() { return onLanguageChanged_; }
    /// Writes the current language; writing the one it has changes nothing.
    void SetLanguage(Language language);

    /// The language the game starts in on a device of that culture ("en-US", "zh-Hant-TW").
    [[nodiscard]] static Language GetCultureLanguage(std::string_view culture);
    /// Logs the device's culture, for a designer checking what a device reports.
    static void Test();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Relay(Language language);

    VariableLanguage* currentLanguage_;
    engine::Event<Language> onLanguageChanged_;
};

}  // namespace orchard
